#pragma once

#include "component/GridSlotData.h"
#include "component/UIBase.h"
#include "manager/PoolManager.h"

namespace jade {

class Image;
template <class>
class RowPtr;
class Text;
class UISprite;

/// The square slot in which every window shows an item. Take one from `TYPE_GRID`, or put a `<Slot>` in a
/// template. A click opens the item tips, unless the owner sets `click`.
///
///     Grid& slot = find<Grid>("reward");
///     slot.onInit({.id = "item_Back", .cnt = 3});
///     slot.click = {this, &Shop::onSlot};
class Grid : public Cell<Grid> {
public:
    static constexpr auto uiPath = "UI/Prefab/misc/Grid";

    /// Each form of `onInit` clears `click`, and each redraw hides the owner's marks: set those afterwards. A
    /// slot that is not active redraws when it is next shown.
    void onInit(GridSlotData data) { show(std::move(data), nullptr); }
    template <class Record>
        requires requires(Record record) { record.id; } || requires(Record record) { record.itemId; }
    void onInit(const Record& record) {
        onInit(GridSlotData::of(record));
    }
    /// A shared record is drawn only if it is not the very one that was drawn last. Null empties the slot.
    template <class Record>
    void onInit(const std::shared_ptr<Record>& record) {
        record ? show(GridSlotData::of(*record), record) : onInit(nullptr);
    }
    template <class Record>
    void onInit(const RowPtr<Record>& record) {
        onInit(record.shared());
    }
    void onInit(std::nullptr_t);
    /// Nothing while the slot is empty.
    const std::optional<GridSlotData>& data() const { return data_; }
    void refresh();
    void onClick();

    /// The arrow for an item that is better than the one worn.
    void setUp() { up_->SetActive(true); }
    void setUnUp() { up_->SetActive(false); }
    bool getUp() const { return up_->GetActive(); }
    void setRed() { redImage_->SetActive(true); }
    void setUnRed() { redImage_->SetActive(false); }
    bool getRed() const { return redImage_->GetActive(); }
    /// The mark on equipment of another class.
    void setBaptize() { baptize_->SetActive(true); }
    /// The mark on an item that expires.
    void setTime() { time_->SetActive(true); }

    Callback<Grid&> click;

private:
    void Awake() override;
    void OnEnable() override { refresh(); }

    void show(GridSlotData data, std::shared_ptr<const void> record);
    void hideMarks();
    void showAmounts(const GridSlotData& data);
    void showQualityEffect(std::string_view effect);

    std::optional<GridSlotData> data_;
    /// The shared records behind what is to be shown and what was last drawn, held for their identity.
    std::shared_ptr<const void> record_, lastData_;
    bool needsRedraw_ = false;

    Ref<Image> icon_, qualityImg_;
    Ref<Text> contLabel_, txtStreng_, ghostNum_, txtbapLv_;
    Ref<Node> lock_, up_, redImage_, baptize_, time_;
    Ref<UISprite> qualityEff_;
};

inline constexpr PoolType<Grid> TYPE_GRID{"TYPE_GRID"};

/// What all slots share. Start-up fills the hooks, as the catalogue and the tips belong to a higher layer.
struct Grids : Singleton<Grids> {
    struct ItemLook {
        std::string icon;
        int quality = 0;
        int color = 0; ///< 1 animates the frame of the highest qualities.
    };

    /// Nothing for an id that is in no table.
    std::function<std::optional<ItemLook>(const std::string& id)> getItemDataById;
    Callback<const GridSlotData&> showItemTips;
    /// How many slots have been built, for the console.
    int gridCreateTotal = 0;
};

} // namespace jade
