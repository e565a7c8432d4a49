/*
 * Turns a link's text key into a call of the handler behind a main screen button, and then into a
 * choice of tab. `open` looks the key up in one constant table and runs the function stored beside
 * it. Where a window has tabs, its function opens the window first and addresses it afterwards, so
 * the order of the two calls matters. A number outside the range that a function checks is never
 * handed to the window. Nothing is remembered here between calls.
 */
#include "module/strengthen/PanelFunction.h"

#include "engine/input/Input.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/BossIllustrated/IllustratedPanel.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/achievement/AchievementPanel.h"
#include "module/activity/NewServerActivityPanel.h"
#include "module/bag/BagPanel.h"
#include "module/forging/ForgingPanel.h"
#include "module/furnace/FurnacePanel.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildPanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIBtns.h"
#include "module/mainUI/btnActivity.h"
#include "module/misc/Tip.h"
#include "module/recharge/ChargeModel.h"
#include "module/rolePanel/RolePanel.h"
#include "store/PlayerManager.h"

namespace jade::PanelFunction {
namespace {

constexpr int recyclingTab = 3, medalTab = 2, setUpTab = 4;

MainUI& hud() {
    return MainUI::instance();
}

MainUIBtns& menu() {
    return hud().mainUIBtns();
}

btnActivity& bar() {
    return hud().activityBtns();
}

// Both ends count: with 2 and 5, the tabs 2, 3, 4 and 5 pass, while 1 and 6 do not.
bool isBetween(int tab, int first, int last) {
    return tab >= first && tab <= last;
}

// The path starts at the UI layer and so begins with the window's own node name. If nothing is
// found there, the tap is dropped silently and the window stays as it opened.
void tap(const std::string& path) {
    if (Node* control = UIManager::layer(UILayer::uiLayer).find(path)) Input::simulateClick(*control);
}

void openBag(int tab) {
    if (tab == recyclingTab)
        BagPanel::openWithRecycling();
    else
        menu().onBtnBag();
}

// Tabs count from 1 and the array from 0: tab 1 taps `kill`, tab 5 taps `elite`, and 0 or 6 only
// opens the window. The range check also keeps `at` from throwing.
void openBosses(int tab) {
    static constexpr std::array toggles{"kill", "field", "user", "score", "elite"};
    bar().onFightingBoss();
    if (isBetween(tab, 1, toggles.size()))
        tap(fmt::format("BattleBossPanel(Clone)/toggleGroup/{}",
                        toggles.at(static_cast<std::size_t>(tab) - 1)));
}

// Tab 1 is not passed on, so it opens the window just as an unknown number does.
void openFurnace(int tab) {
    menu().onBtnGodFurnace();
    if (isBetween(tab, 2, 5)) FurnacePanel::instance().setTabView(tab);
}

// Without a guild the tab is ignored, and `GuildPanel` is not asked for its instance.
void openGuild(int tab) {
    EventManager::Notify(events::openGuild);
    if (PlayerManager::isExistGuild() && isBetween(tab, 2, 6)) GuildPanel::instance().setTabIndex(tab);
}

void openAchievements(int tab) {
    menu().onBtnAchievement();
    if (tab == medalTab) AchievementPanel::instance().setTabIndex(tab);
}

void openForging(int tab) {
    menu().onBtnForging();
    if (isBetween(tab, 2, 4)) ForgingPanel::instance().setTabIndex(tab);
}

void openRole(int tab) {
    menu().onBtnRole();
    if (isBetween(tab, 2, 5)) RolePanel::instance().setTabIndex(tab);
}

void openFirstCharge(int) {
    if (ChargeModel::getNum() == 1)
        Tip::show("已完成首充！");
    else
        bar().onFirstCharge();
}

// The number is an activity's id here, not a tab. The check comes first, so that an id that does
// not exist opens no window.
void openServerActivity(int activityId) {
    if (!NewServerActivityPanel::checkExist(activityId)) return;
    bar().onServiceActivities();
    NewServerActivityPanel::instance().showViewByActivityId(activityId);
}

void openSettings(int tab) {
    hud().onAchievement();
    if (tab == setUpTab) tap("SystemSet(Clone)/toggle4");
}

// Only 3, 4 and 7 lead anywhere; another number returns before anything opens. A window that is
// already shown is switched directly. Otherwise the bar's handler runs first and the menu's name
// is then left in `readyOpenMenu`; tab 7 leaves `chargeGift` there.
void openChargeEvent(int tab) {
    static constexpr std::pair<int, const char*> menus[]{
        {3, "totalCharge"}, {4, "totalConsume"}, {7, "chargeGift"}};
    const auto* chosen = std::ranges::find(menus, tab, &std::pair<int, const char*>::first);
    if (chosen == std::end(menus)) return;
    if (auto* window = RechargeFeedback::ifShown()) return window->switchMenu(chosen->second);
    bar().onWonderfulActivities();
    RechargeFeedback::instance().readyOpenMenu = chosen->second;
}

void openHandbook(int tab) {
    menu().onBtnIllustrated();
    if (isBetween(tab, 1, 4)) IllustratedPanel::instance().compelOpen(tab);
}

// `open` is a plain function pointer, so a lambda in the table cannot capture anything.
struct Link {
    std::string_view openKey;
    void (*open)(int tab);
};

// Keys may share a function, and then the tab alone tells them apart: `role` and `rebirth` with
// tab 3 do the same. The lambdas ignore the tab. The search stops at the first match, so a second
// row with the same key would never be reached.
constexpr Link links[]{
    {"bag", openBag},
    {"role", openRole},
    {"neigong", openRole},
    {"rebirth", openRole},
    {"godFurnace", openFurnace},
    {"shenlu", openFurnace},
    {"shenlu_xuefu", openFurnace},
    {"shenlu_hudun", openFurnace},
    {"shenlu_baoshi", openFurnace},
    {"shenlu_hunzhu", openFurnace},
    {"shenlu_yupei", openFurnace},
    {"union", openGuild},
    {"personalGoal", openAchievements},
    {"forging", openForging},
    {"Illustrated", openHandbook},
    {"equipCompound", [](int) { menu().onBtnCompound(); }},
    {"godWing", [](int) { menu().onBtnGodWing(); }},
    {"SpecialRing", [](int) { menu().onSpecialRing(); }},
    {"chenghao", [](int) { menu().onChenghao(); }},
    {"xilian", [](int) { menu().onBtnBaptize(); }},
    {"soulStone", [](int) { menu().onSoulStoneClick(); }},

    {"fightingBoss", openBosses},
    {"firstCharge", openFirstCharge},
    {"serviceActivities", openServerActivity},
    {"wonderfulActivities", openChargeEvent},
    {"treasureHunt", [](int) { bar().onTreasureHunt(); }},
    {"monsterCard", [](int) { bar().onYueka(); }},
    {"expRefining", [](int) { bar().onExpRefining(); }},
    {"redEnvelope", [](int) { bar().onRedEnvelope(); }},
    {"emperorWar", [](int) { bar().onEmperorWar(); }},
    {"activity", [](int) { bar().onActivity(); }},
    {"jueban", [](int) { bar().onJuebanGift(); }},

    {"systemSet", openSettings},
    {"strengthen", [](int) { hud().onStrengthen(); }},
    {"chongzhi", [](int) { hud().onRecharge(); }},
    {"VIP", [](int) { hud().onVIP(); }},
};

} // namespace

// An unknown key is ignored, and so is any key while the main screen is not built, because `hud()`
// asks for the instance without checking. For example, `shenlu` with tab 3 runs `openFurnace(3)`,
// which calls `onBtnGodFurnace` and then `setTabView(3)`.
void open(std::string_view openKey, int tab) {
    const Link* link = std::ranges::find(links, openKey, &Link::openKey);
    if (link != std::end(links) && MainUI::ifBuilt()) link->open(tab);
}

} // namespace jade::PanelFunction
