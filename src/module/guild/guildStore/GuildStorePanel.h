#pragma once

#include "component/CellList.h"
#include "component/InstantController.h"
#include "component/PooledSlot.h"
#include "module/guild/GuildModelView.h"
#include "module/guild/guildStore/GuildStoreRecordPanel.h"
#include "store/ItemRecord.h"

namespace jade {

/// The places of the warehouse's slots and of the bag's beside them, which outlive the window.
inline constexpr PoolType<Node> TYPE_GUILD_STORE_BG{"TYPE_GUILD_STORE_BG"};

/// The guild's warehouse beside the bag: donate from one, exchange out of the other, with two filters, the
/// clear rule and the log. The slot backgrounds are made once per window, a few each frame.
class GuildStorePanel : public GuildTabOf<GuildStorePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildStorePanel";

    void onInit() override;
    void recovery() override;
    void hide() override;
    void clearData() override;

private:
    struct Place {
        Ref<Node> background;
        PooledSlot slot;
    };
    enum class Pane { Bag, Store };

    void addBackground(Pane pane, Node& background);
    void drawPlace(Pane pane, std::size_t position);
    void updateGuildBag();
    void updateGuildStore();
    void drawStoreTexts();
    void releaseSlots(std::vector<Place>& places);
    void onFilter();
    void onRuleButton();
    void onRuleChosen(int position);
    void closeRuleList();
    void onStoreRecord();
    void closeRecordPanel();

    std::vector<Place> bagGrids_, storeGrids_;
    InstantController bagController_, storeController_;
    RowList rules_;
    GuildSideView<GuildStoreRecordPanel> recordPanel_;
};

} // namespace jade
