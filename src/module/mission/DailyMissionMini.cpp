#include "module/mission/DailyMissionMini.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "module/misc/MsgPanel.h"
#include "module/mission/FubenRewards.h"
#include "scene/MapManager.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr double doubleEffectSeconds = 1;
/// How far the glow reaches past each edge of its button: less than half the gap to the next one.
constexpr float glowReach = 3;

/// None, and a line in the log, on a map of dungeons that the table does not name.
RowPtr<FubenRow> rowOfThisMap() {
    const int mapId = MapManager::instance().getMapId();
    auto row = excel::Fuben.findIf([mapId](const FubenRow& each) { return each.mapId == mapId; });
    if (!row) Log::warning("no dungeon of map {} to track", mapId);
    return row;
}

bool offersDouble(int fubenType) {
    return fubenType == 1 || fubenType == 2 || fubenType == 4;
}

} // namespace

void DailyMissionMini::onInit() {
    find<Button>("GetGift").setClick([] { Msg::fubenGet(); });
    find<Button>("GetGiftDouble").setClick([] { Msg::fubenGetDouble(); });
    find<Button>("Exit").setClick(this, &DailyMissionMini::onExit);
    UISprite& effect = UISprite::create();
    find<Node>("GetGiftDouble").addChild(effect);
    effect.load("UI/Effect/10050", doubleEffectSeconds);
    // The glow is drawn for a wider button than this row has room for: fitted to this one, it frames it
    // without covering the captions beside it.
    const Vec2 button = find<Node>("GetGiftDouble").getSize();
    if (effect.sourceWidth > 0 && effect.sourceHeight > 0)
        effect.setScale((button.x + 2 * glowReach) / effect.sourceWidth,
                        (button.y + 2 * glowReach) / effect.sourceHeight);
}

void DailyMissionMini::onShow() {
    // The clock starts with each showing, so that it runs again after a visit to another kind of dungeon.
    repeatWhileShown({this, &DailyMissionMini::tick}, 1);
    drawTime();
    const auto row = rowOfThisMap();
    for (const auto path : {"title", "counter", "time", "rewards"}) find<Node>(path).SetActive(bool(row));
    if (!row) {
        for (const auto path : {"GetGift", "GetGiftDouble", "Exit"}) find<Node>(path).SetActive(false);
        return rewards_.clear();
    }
    needKill = row->needKill;
    const bool isComplete = currKill >= needKill;
    find<Node>("GetGift").SetActive(isComplete && !hasGetGift);
    find<Node>("GetGiftDouble").SetActive(isComplete && !hasGetGift && offersDouble(row->fubenType));
    find<Node>("Exit").SetActive(true);
    find<Text>("title").setText(row->name);
    find<Text>("counter").setText(isComplete ? std::string("除掉怪物(完成)")
                                             : fmt::format("除掉怪物({}/{})", currKill, needKill));
    fillFubenRewards(rewards_, find<Node>("rewards"), *row);
}

void DailyMissionMini::onHide() {
    rewards_.clear();
}

void DailyMissionMini::tick() {
    timeInSecond = std::max<std::int64_t>(0, timeInSecond - 1);
    drawTime();
}

void DailyMissionMini::drawTime() {
    find<Text>("time").setText("时间:" +
                               StringUtil::formatSecondsToString(static_cast<double>(timeInSecond)));
}

void DailyMissionMini::onExit() const {
    if (currKill >= needKill) return Msg::fubenLeave();
    MsgPanel::instance().showVeiw("你未完成副本, 确认要退出副本吗?", [] { Msg::fubenLeave(); });
}

} // namespace jade
