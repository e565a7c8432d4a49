/*
 * Fills the activity page from one ActivityMgr row and, on the enter click, compares the player's
 * zhuan with that row's before it sends the boss request and hides.
 */
#include "module/denseEnvironmentTesT/DenseEnvironmentTest.h"

#include "module/misc/Tip.h"
#include "store/PlayerManager.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {
constexpr auto activityKey = "mjsl";
}

void DenseEnvironmentTest::init() {
    const auto row = excel::ActivityMgr.at(activityKey);
    fill(*row, fmt::format("{} 转", row->zhuan));
    title_->setText("秘境试炼");
    // A showGift of "a,b" gives two entries.
    awardInfo = split(row->showGift, ",");
}

void DenseEnvironmentTest::onEnterClick() {
    // The toast's wording is fixed, whatever rebirth the row asks for.
    if (PlayerManager::player().zhuan < excel::ActivityMgr.at(activityKey)->zhuan)
        return Tip::show("转生等级达到6转可进！");
    Msg::bossEnter("mjsl_1", 1);
    hide();
}

} // namespace jade
