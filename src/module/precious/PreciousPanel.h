#pragma once

#include "component/CellList.h"
#include "component/TabBar.h"
#include "component/Window.h"
#include "wire/ServerMessages.h"

namespace jade {

class Grid;
class UISprite;

/// The treasure-digging window: the dig page with the prizes on offer, the prices, the counters and the
/// latest wins, and the frame of the points shop and the treasure warehouse. The server draws, charges and
/// keeps the score; the window is shown only by its answer to `digsRecord`, which every way in sends.
class PreciousPanel : public Window<PreciousPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Precious/Precious";

    enum Page { dig = 1, shop = 2, warehouse = 3 };
    struct Win {
        std::string itemId, name;
    };

    /// The page to show next: every way in sets it.
    int currPage = dig;
    /// The treasure score as the server last told this window; the points shop reads it here.
    std::int64_t score = 0;

    /// Forgets the wins, without building the window. Logging out calls it.
    static void clearData();

    void setGroupIndex(int index) { groupIndex_ = index; }
    void setScore(std::int64_t value) { score = value; }
    void setFreeTime(std::int64_t value) { freeTime_ = value; }
    /// Each keeps the list newest first, from a message that gives it oldest first.
    void setMyHistory(const std::vector<std::string>& records);
    void setServerHistory(const std::vector<server::digsRecord::ServerRecordEntry>& records);
    /// Shows the won items around the centre prize, and flies them to the warehouse tab 3 s later.
    void getNewItem(const std::vector<server::WonItem>& list);
    /// Rewrites the gold, the score and the dig keys.
    void refreshPoint();

    const std::vector<std::string>& myHistory() const { return myHistory_; }
    const std::vector<Win>& serverHistory() const { return serverHistory_; }

private:
    struct Flight {
        Ref<Grid> itemIcon;
        Vec2 begin, end;
    };

    void onInit() override;
    void onShow() override;
    void onHide() override;
    void frame();
    void redraw();
    void refreshPrices();
    void refreshPrizes();
    void refreshRecords(RowList& rows, const std::vector<Win>& wins, std::string_view list);
    void selectPage(int page);
    void place(Panel& page, std::string_view holderName);
    void onSeek(int id);
    void startFlight();
    void flyStep(float progress);
    void endResult();

    int groupIndex_ = 0;
    std::int64_t freeTime_ = 0;
    std::vector<std::string> myHistory_;
    std::vector<Win> serverHistory_;
    double cd_ = 0;
    double lastFrame_ = 0;
    RowList allRecordCells_, myRecordCells_;
    TabBar<int> tabs_{{this, &PreciousPanel::selectPage}};
    std::vector<Ref<Grid>> itemIcons_;
    std::vector<Flight> itemList_;
    Ref<UISprite> effect_;
};

} // namespace jade
