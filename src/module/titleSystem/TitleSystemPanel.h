#pragma once

#include "component/CellList.h"
#include "component/Window.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace jade {

class UISprite;
struct ChenghaoRow;

/// One title of the collection: its picture under its looping light, how it is won, and whether it is owned.
class TitleItem : public Cell<TitleItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/title/TitleItem";

    void onInit(const std::string& key, const ChenghaoRow& row, bool isOwned, Callback<> onSelect);
    void clearData();

private:
    Ref<UISprite> effect_;
};

inline constexpr PoolType<TitleItem> TYPE_TITLE_ITEM{"TYPE_TITLE_ITEM"};

/// The collection of special titles: every title of the table, owned ones first, the sum of what the owned
/// ones add, and the chosen one's attributes with the button that wears it or takes it off. Which titles
/// count and which is worn is the server's word; the window redraws only on its reply.
class TitleSystemPanel : public Window<TitleSystemPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/title/TitleSystemPanel";

    /// The server's list of owned titles and the worn one. Fills the window without showing it.
    static void chenghaoQuery(const std::vector<std::string>& list, const std::string& nowId);

    /// A name spaced out for the attribute list, by its length in bytes.
    static std::string spacedName(std::string_view name);

private:
    void onInit() override;
    void onShow() override { count_ = 0; }

    void refreshUI();
    void createtTitleItem();
    /// False when the title is not listed.
    bool refreshTitleProprety(const std::string& id);
    void createPropretyItem(const ChenghaoRow& row);
    void onButtonClick(const std::string& id);

    std::vector<std::string> titleList_;
    std::string nowId_;
    std::set<std::string, std::less<>> list_;
    std::map<std::string, Ref<TitleItem>, std::less<>> SelectedBoxList_;
    int count_ = 0;
    std::optional<std::string> sendId_;
    std::string selectedId_;
    CellList<TitleItem> cells_{TYPE_TITLE_ITEM};
    RowList lines_;
    Ref<Node> frame_; ///< The selection frame, which moves from cell to cell.
};

} // namespace jade
