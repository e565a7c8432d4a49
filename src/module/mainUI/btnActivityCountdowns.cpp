// The two countdowns of the activity bar: to the next timed activity, and to the end of the limited offer.

#include "module/mainUI/btnActivity.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/dailyActivity/DailyActivityMiniPanel.h"
#include "store/PlayerManager.h"
#include "utils/Timer.h"

namespace jade {

namespace {

constexpr auto activityButton = "btns/down/activity";
constexpr double tickSeconds = 1;
constexpr double effectSeconds = 1;
constexpr int entryOfferSeconds = 60;
// An offer with exactly this many seconds left is already written in days.
constexpr std::int64_t secondsPerDay = 24 * 60 * 60;

/// Whole days, or within the last day the hours and the minutes that have begun.
std::string offerTimeText(std::int64_t seconds) {
    // Days round down and minutes round up: 90000 seconds read "1天", 86399 read "24:00" and 61
    // read "00:02". So "00:00" appears only once nothing is left.
    if (seconds >= secondsPerDay) return fmt::format("{}天", seconds / secondsPerDay);
    const std::int64_t minutes = (seconds + 59) / 60;
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

} // namespace

// An id without a table row leaves the button and any running countdown as they were.
void btnActivity::activityBegin(const std::string& activityId, std::int64_t cntDown) {
    const auto activity = excel::ActivityMgr.findOrLog(activityId);
    if (!activity) return;
    Image& button = find<Image>(activityButton);
    button.setUrl("UI/Icon/acvivityIcon/" + activity->icon);
    startActivity(cntDown, activityId);
    // The id travels with the timer because activityEnd clears actId_ while this offer may still
    // be due. A negative countdown is raised to 0.
    Timer::once({this, &btnActivity::offerEntry, activityId},
                static_cast<double>(std::max<std::int64_t>(cntDown, 0)));

    // The previous effect goes first, so a second activity beginning before the first has ended
    // does not stack two on the button.
    removeActivityEffect();
    activityEffect_ = UISprite::create();
    activityEffect_->node().setName("10038");
    button.node().addChildAt(*activityEffect_, 0);
    activityEffect_->load("UI/Effect/10038", effectSeconds);
}

void btnActivity::activityEnd() {
    actId_.clear();
    activityText_->setText("");
    find<Image>(activityButton).setUrl("UI/Icon/btnActivity/activity");
    removeActivityEffect();
}

void btnActivity::removeActivityEffect() {
    if (activityEffect_) activityEffect_->node().destroy();
}

void btnActivity::startActivity(std::int64_t cntDown, const std::string& activityId) {
    cntDown_ = cntDown;
    actId_ = activityId;
    Timer::add({this, &btnActivity::timerCallback}, tickSeconds);
}

// Each tick subtracts before it writes, so a countdown of 300 is first seen as "04:59". Minutes
// are not folded into hours: 3700 seconds left read "61:40".
void btnActivity::timerCallback() {
    cntDown_ = std::max<std::int64_t>(cntDown_ - 1, 0);
    if (cntDown_ == 0) Timer::remove({this, &btnActivity::timerCallback});
    // activityEnd leaves the timer running, so without this check the next tick would write over
    // the text it has just emptied.
    if (actId_.empty()) return;
    if (cntDown_ > 0) {
        activityText_->setText(fmt::format("{:02}:{:02}", cntDown_ / 60, cntDown_ % 60));
        activityText_->setColor(1, 0, 0);
    } else {
        activityText_->setText("已开启");
        activityText_->setColor(0, 1, 0);
    }
}

// Level and table row are looked up when the offer falls due, so a player who reached the level
// during the countdown still gets it.
void btnActivity::offerEntry(const std::string& activityId) {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    const auto activity = excel::ActivityMgr.find(activityId);
    if (!player || !activity || player->level < activity->level) return;
    DailyActivityMiniPanel& prompt = DailyActivityMiniPanel::instance();
    prompt.activityId = activityId;
    prompt.cntDown = entryOfferSeconds;
    prompt.show();
}

void btnActivity::jueBanStart(std::int64_t remainSec) {
    remainSec_ = remainSec;
    Timer::add({this, &btnActivity::juebanCnt}, tickSeconds);
}

// At zero the text is written once more, as "00:00", before the timer is removed.
void btnActivity::juebanCnt() {
    remainSec_ = std::max<std::int64_t>(remainSec_ - 1, 0);
    juebanText_->setText(offerTimeText(remainSec_));
    if (remainSec_ == 0) Timer::remove({this, &btnActivity::juebanCnt});
}

} // namespace jade
