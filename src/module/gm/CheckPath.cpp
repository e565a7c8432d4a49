/*
 * Opens the game's screens one after another and finds out which UI paths named in the guide,
 * system-open and red-point tables never turn up. startCheck loads the paths into three pending
 * sets; openModule then opens a screen and arms a timer, and checkTimeOut strikes off the paths
 * that now resolve, moves index_ on and calls openModule again. After the last screen printResult
 * logs what is still pending. A path therefore needs to be found at only one of the stops. The run
 * spans many timer callbacks, so its state lives in the singleton.
 */
#include "module/gm/CheckPath.h"

#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "manager/RemindTables.h"
#include "manager/UIManager.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIBtns.h"
#include "module/mainUI/btnActivity.h"
#include "module/precious/PreciousPanel.h"
#include "module/systemOpen/SystemOpenTables.h"
#include "module/task/TaskPanel.h"
#include "module/userGuide/UserGuideTables.h"
#include "utils/CarpPrint.h"
#include "utils/Timer.h"

#include <fmt/format.h>

namespace jade {
namespace {

using MenuEntry = void (MainUIBtns::*)();
using BarEntry = void (btnActivity::*)();

/// Clicks a tab as the soak test does; a tab that is not there is left out.
void clickTab(const std::string& path) {
    // The path is relative to the canvas, as are the table paths looked up in checkTimeOut.
    if (Node* tab = UIManager::canvas().find(path)) Input::simulateClick(*tab);
}

// Wraps a menu handler as a plain callable. The main UI is looked up when the entry runs, not when
// the list is built.
std::function<void()> menu(MenuEntry entry) {
    return [entry] { (MainUI::instance().mainUIBtns().*entry)(); };
}

// The same for the handlers of the activity bar.
std::function<void()> bar(BarEntry entry) {
    return [entry] { (MainUI::instance().activityBtns().*entry)(); };
}

/// Opens the screen, then clicks its tab, if it has one.
std::function<void()> withTab(std::function<void()> entry, std::string tab) {
    // Both values are moved into the closure because it outlives this call: it is kept in
    // moduleOpen_ until its turn comes.
    return [entry = std::move(entry), tab = std::move(tab)] {
        // The screen has to open first, since the tab is searched for below the opened window.
        entry();
        clickTab(tab);
    };
}

// Guide and system-open paths must lead to something that can be pressed, so a node with neither a
// button nor a toggle does not count as found.
bool isControl(const Node& node) {
    return node.getComponent<Button>() || node.getComponent<Toggle>();
}

// Empty columns are dropped here. Left in, they would be looked up as paths and could be reported
// as pending. The set also merges a path that several rows name.
void addPath(std::set<std::string>& paths, const std::string& path) {
    if (!path.empty()) paths.insert(path);
}

// The title must hold one placeholder, which receives the state: 正常 when nothing is pending, 异常
// otherwise. The pending paths follow, one per line, in the set's sorted order.
void log(std::string_view title, const std::set<std::string>& pending) {
    // The title is a parameter and not a constant, so fmt needs it marked as a runtime format.
    std::string text = fmt::format(fmt::runtime(title), pending.empty() ? "正常" : "异常");
    for (const std::string& path : pending) text += path + '\n';
    CarpPrint::logColor(text);
}

} // namespace

// Resets the position and refills the sets before the first screen opens, because checkTimeOut
// consumes both. It returns after that first screen; the rest of the run is driven by the timer.
void CheckPath::startCheck() {
    CheckPath& self = instance();
    self.index_ = 1;
    closeModules();
    self.initModuleOpen();
    self.readGuideData();
    self.readSystemOpenData();
    self.readModuleRemindData();
    self.openModule();
}

// Deactivates each child of the two layers, whichever code opened it. It runs before the first
// screen and between screens.
void CheckPath::closeModules() {
    // The windows are not asked to hide, so that no hide handler runs between the screens.
    for (const UILayer layer : {UILayer::uiLayer, UILayer::topLayer})
        for (const auto& child : UIManager::layer(layer).childNodes()) child->SetActive(false);
}

void CheckPath::initModuleOpen() {
    // The list does not change between runs, so it is built once and kept, while the path sets are
    // read again on each start.
    if (!moduleOpen_.empty()) return;
    // These openers are copied into the entries that need them. role, for example, serves five:
    // the window as it opens, and four that add a tab click.
    const auto role = menu(&MainUIBtns::onBtnRole), forging = menu(&MainUIBtns::onBtnForging),
               compound = menu(&MainUIBtns::onBtnCompound), baptize = menu(&MainUIBtns::onBtnBaptize),
               furnace = menu(&MainUIBtns::onBtnGodFurnace), ring = menu(&MainUIBtns::onSpecialRing),
               team = menu(&MainUIBtns::onBtnTeam), friends = menu(&MainUIBtns::onBtnFriend),
               guild = menu(&MainUIBtns::onBtnGuild), consignment = menu(&MainUIBtns::onBtnConsignment),
               achievement = menu(&MainUIBtns::onBtnAchievement), hall = bar(&btnActivity::onRewardHall),
               shop = bar(&btnActivity::onShop), calendar = bar(&btnActivity::onActivity),
               boss = bar(&btnActivity::onFightingBoss);
    // The precious screen's pages are chosen by number instead of a tab click, so the opener sets
    // currPage itself once the screen's handler has run.
    const auto precious = [](int page) {
        return [page] {
            MainUI::instance().mainUIBtns().onBtnConversion();
            PreciousPanel::instance().currPage = page;
        };
    };
    // Each prefix leads from the canvas to the tabs of one window and ends in a slash, so that a
    // tab's node name can follow. forgingTabs + "btnTransfer" gives
    // "uiLayer/Forging(Clone)/btnToggle/btnTransfer". The names must match the live nodes:
    // clickTab silently skips a wrong one, and the screen is then checked on whichever tab it
    // opened with.
    const std::string rolePanel = "uiLayer/RolePanle(Clone)/",
                      forgingTabs = "uiLayer/Forging(Clone)/btnToggle/",
                      combination = "uiLayer/combination(Clone)/",
                      baptizeTabs = "uiLayer/EquipBaptizePanel(Clone)/toggleGroup/",
                      furnaceTabs = "uiLayer/FurnacePanel(Clone)/",
                      ringTabs = "uiLayer/SpecialRingPanel(Clone)/", teamTabs = "uiLayer/TeamPanel(Clone)/",
                      friendTabs = "uiLayer/FriendPanel(Clone)/",
                      guildTabs = "uiLayer/GuildPanel(Clone)/toggleGroup/",
                      sellTabs = "uiLayer/DelegateSellPanel(Clone)/leftBtn/",
                      achievementTabs = "uiLayer/AchievementPanel(Clone)/",
                      hallTabs = "uiLayer/RewardHall(Clone)/Reward/Viewport/Grid/",
                      shopTabs = "uiLayer/ShopPanel(Clone)/leftBtn/",
                      calendarPages = "uiLayer/dailyActivity(Clone)/",
                      bossTabs = "uiLayer/BattleBossPanel(Clone)/toggleGroup/";
    // The order here is the order of the run. A new screen or tab needs an entry of its own, or
    // paths that exist only there stay pending and are reported.
    moduleOpen_ = {
        {"openTask", [] { TaskPanel::instance().show(); }},
        {"openRoleAttr", role},
        {"openRoleSkill", withTab(role, rolePanel + "Skill")},
        {"openRoleInside", withTab(role, rolePanel + "Inside")},
        {"openRoleRecycle", withTab(role, rolePanel + "Recycle")},
        {"openRoleReturn", withTab(role, rolePanel + "Return")},
        {"openBag", menu(&MainUIBtns::onBtnBag)},
        {"openForging_qh", withTab(forging, forgingTabs + "btnIntensify")},
        {"openForging_zy", withTab(forging, forgingTabs + "btnTransfer")},
        {"openForging_zl", withTab(forging, forgingTabs + "btnInjectSpirit")},
        {"openForging_hl", withTab(forging, forgingTabs + "btnBackSpirit")},
        {"openCombination_hc", withTab(compound, combination + "BuildUp")},
        {"openCombination_sz", withTab(compound, combination + "God")},
        {"openCombination_cq", withTab(compound, combination + "Dragon")},
        {"openPrecious_bz", precious(1)},
        {"openPrecious_dh", precious(2)},
        {"openPrecious_ck", precious(3)},
        {"openBaptize_xl", withTab(baptize, baptizeTabs + "equipBaptize")},
        {"openBaptize_fj", withTab(baptize, baptizeTabs + "equipResolve")},
        {"openBaptize_zy", withTab(baptize, baptizeTabs + "equipShift")},
        {"openChenghao", menu(&MainUIBtns::onChenghao)},
        {"openGodFurnace_bs", withTab(furnace, furnaceTabs + "Gem")},
        {"openGodFurnace_hz", withTab(furnace, furnaceTabs + "SoulBead")},
        {"openGodFurnace_xf", withTab(furnace, furnaceTabs + "Blood")},
        {"openGodFurnace_hd", withTab(furnace, furnaceTabs + "Shield")},
        {"openGodFurnace_yp", withTab(furnace, furnaceTabs + "Jade")},
        {"openGodWing", menu(&MainUIBtns::onBtnGodWing)},
        {"openSpecialRing_mb", withTab(ring, ringTabs + "Paralysis")},
        {"openSpecialRing_fh", withTab(ring, ringTabs + "Resurgence")},
        {"openTeam_wddw", withTab(team, teamTabs + "btnMyTeam")},
        {"openTeam_fjdw", withTab(team, teamTabs + "btnNearbyTeam")},
        {"openTeam_fjwj", withTab(team, teamTabs + "btnNearbyPlayer")},
        {"openFriend_hy", withTab(friends, friendTabs + "toggle1")},
        {"openFriend_fjr", withTab(friends, friendTabs + "toggle2")},
        {"openFriend_cr", withTab(friends, friendTabs + "toggle3")},
        {"openFriend_hmd", withTab(friends, friendTabs + "toggle4")},
        {"openGuild_hhcy", withTab(guild, guildTabs + "guildMember")},
        {"openGuild_hhxx", withTab(guild, guildTabs + "guildInfo")},
        {"openGuild_hhck", withTab(guild, guildTabs + "guildStore")},
        {"openGuild_hhboss", withTab(guild, guildTabs + "guildBoos")},
        {"openGuild_hhkh", withTab(guild, guildTabs + "guildFire")},
        {"openGuild_hhlb", withTab(guild, guildTabs + "guildList")},
        {"openEmail", menu(&MainUIBtns::onBtnEmail)},
        {"openConsignment_pm", withTab(consignment, sellTabs + "Auction")},
        {"openConsignment_js", withTab(consignment, sellTabs + "DelegateSell")},
        {"openConsignment_jsz", withTab(consignment, sellTabs + "DelegateSelling")},
        {"openAchievement_yxcj", withTab(achievement, achievementTabs + "achievement")},
        {"openAchievement_cjxz", withTab(achievement, achievementTabs + "medal")},
        {"openMars", menu(&MainUIBtns::onBtnMars)},
        {"openFirstCharge", bar(&btnActivity::onFirstCharge)},
        {"openServiceActivities", bar(&btnActivity::onServiceActivities)},
        {"openWonderfulActivities", bar(&btnActivity::onWonderfulActivities)},
        {"openRewardHall_qd", withTab(hall, hallTabs + "RewardHallToggle1")},
        {"openRewardHall_zxjl", withTab(hall, hallTabs + "RewardHallToggle2")},
        {"openRewardHall_qrdl", withTab(hall, hallTabs + "RewardHallToggle3")},
        {"openShop_cydj", withTab(shop, shopTabs + "props")},
        {"openShop_czbq", withTab(shop, shopTabs + "strengthen")},
        {"openShop_bysp", withTab(shop, shopTabs + "bindCoin")},
        {"openShop_bjsp", withTab(shop, shopTabs + "bindGold")},
        {"openRedEnvelope", bar(&btnActivity::onRedEnvelope)},
        {"openActivity_rchd", calendar},
        {"openActivity_xshd", withTab(calendar, calendarPages + "page_2")},
        {"openActivity_gjfb", withTab(calendar, calendarPages + "page_3")},
        {"openOnhook", menu(&MainUIBtns::onhook)},
        {"openEmperorWar", bar(&btnActivity::onEmperorWar)},
        {"openFightingBoss_kjs", withTab(boss, bossTabs + "kill")},
        {"openFightingBoss_ywboss", withTab(boss, bossTabs + "field")},
        {"openFightingBoss_grboss", withTab(boss, bossTabs + "user")},
        {"openFightingBoss_bossjf", withTab(boss, bossTabs + "score")},
        {"openFightingBoss_byjy", withTab(boss, bossTabs + "elite")},
    };
}

void CheckPath::readGuideData() {
    // A former run has struck off the paths it found, so the set is emptied and filled afresh, as
    // in the two readers below.
    guidePaths_.clear();
    for (const auto& [key, row] : excel::userGuide::userGuide) addPath(guidePaths_, row->guideCom);
}

// Collects the selfCom path of each system, which is later held to the same button-or-toggle test
// as the guide paths.
void CheckPath::readSystemOpenData() {
    systemOpenPaths_.clear();
    for (const auto& [key, row] : excel::systemOpen) addPath(systemOpenPaths_, row->selfCom);
}

// Takes up to five paths from each red-point row; the unused columns are empty and addPath drops
// them.
void CheckPath::readModuleRemindData() {
    remindPaths_.clear();
    for (const auto& [key, row] : excel::redPoint)
        for (const std::string* path : {&row->path1, &row->path2, &row->path3, &row->path4, &row->path5})
            addPath(remindPaths_, *path);
}

// Opens the screen at index_ and leaves the checking to checkTimeOut, so that the screen has the
// timer's delay in which to build its nodes.
void CheckPath::openModule() {
    // Armed first: a screen that fails to open only leaves its paths pending.
    Timer::once({this, &CheckPath::checkTimeOut}, 1);
    // index_ counts from 1 and the list from 0. The guard keeps an exception from the screen's
    // handler out of this method, and the armed timer carries the run on.
    guard({"path check", "screen"},
          [this] { moduleOpen_.at(static_cast<std::size_t>(index_ - 1)).openFun(); });
}

// Checks the pending paths against the whole canvas, not just the screen that was opened, so paths
// into the main UI can be struck off as well.
void CheckPath::checkTimeOut() {
    // Has to come before openModule, which arms the same callback; done afterwards, it would
    // cancel the new wait.
    Timer::remove({this, &CheckPath::checkTimeOut});
    // Moves on before the end test below. With three entries, index_ becomes 4 after the third
    // screen, which is greater than 3, and the results are printed.
    ++index_;
    const Node& canvas = UIManager::canvas();
    for (std::set<std::string>* paths : {&guidePaths_, &systemOpenPaths_})
        std::erase_if(*paths, [&](const std::string& path) {
            // The lookup may give null, so the node is tested before isControl reads its
            // components.
            const Node* node = canvas.find(path);
            return node && isControl(*node);
        });
    // A red-point path only has to exist, since it need not lead to a control.
    std::erase_if(remindPaths_, [&](const std::string& path) { return canvas.find(path) != nullptr; });
    // The last screen stays open.
    if (index_ > std::ssize(moduleOpen_)) return printResult();
    closeModules();
    openModule();
}

// Logs the three sets separately, each with its own state, so one kind of path can be in order
// while another is not.
void CheckPath::printResult() const {
    log("小红点路径检测结果[状态:{}]\n", remindPaths_);
    log("新手引导路径检测结果[状态:{}]\n", guidePaths_);
    log("系统开启路径检测结果[状态:{}]\n", systemOpenPaths_);
}

} // namespace jade
