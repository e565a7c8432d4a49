// Wings, fashion and titles.

#include "Handle.h"

#include "engine/core/Log.h"
#include "module/fashion/FashionPanel.h"
#include "module/rolePanel/RolePanel.h"
#include "module/rolePanel/RoleView.h"
#include "module/title/TitlePanel.h"
#include "module/titleSystem/TitleSystemPanel.h"
#include "module/wing/WingPanel.h"
#include "store/PlayerManager.h"

#include <fmt/ranges.h>

namespace jade::Handle {
namespace {

void showWing(int wingId, std::int64_t progress, bool isUpgrade) {
    Log::info("{}: wingId {}, progress {}", isUpgrade ? "wingUpgradeWing" : "wingWingInfo", wingId, progress);
    PlayerManager::editPlayer().wingId = wingId;
    WingPanel::instance().setWing(wingId, progress, isUpgrade);
    WingPanel::instance().show();
}

} // namespace

// The collection takes the place of the character window, whose title button has shown it already.
void chenghaoQuery(const server::chenghaoQuery& message) {
    TitleSystemPanel::chenghaoQuery(message.list, message.nowId);
    RolePanel::hideIfShown();
    RoleView::hideIfShown();
}

void shizhuangQuery(const server::shizhuangQuery& message) {
    Log::info("shizhuangQuery: list {}, time {}, nowIdList {}, state {}", message.list, message.time,
              message.nowIdList, message.state);
    PlayerRecord& player = PlayerManager::editPlayer();
    player.shizhuangList = message.nowIdList;
    player.shizhuanstate = message.state;
    FashionPanel::instance().setOutfits(message);
    FashionPanel::instance().show();
}

// The flag to show the title is the server's business.
void titleTitleInfo(const server::titleTitleInfo& message) {
    TitlePanel::titleTitleInfo(message.titleId, message.exploit);
}

void titleUpdateExploit(const server::titleUpdateExploit& message) {
    TitlePanel::titleUpdateExploit(message.num);
}

void wingUpgradeWing(const server::wingUpgradeWing& message) {
    showWing(message.wingId, message.progress, true);
}

void wingWingInfo(const server::wingWingInfo& message) {
    showWing(message.wingId, message.progress, false);
}

// The client has no use for this one.
void titleSetShow(const server::titleSetShow&) {}

} // namespace jade::Handle
