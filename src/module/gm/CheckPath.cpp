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
    if (Node* tab = UIManager::canvas().find(path)) Input::simulateClick(*tab);
}

/// The entry, then each tab of `tabs` in turn, a screen each; an empty tab is the entry's own screen.
void addScreens(std::vector<std::function<void()>>& screens, std::function<void()> entry,
                std::string_view prefix, std::initializer_list<std::string_view> tabs) {
    for (const std::string_view tab : tabs)
        screens.push_back([entry, path = tab.empty() ? std::string() : fmt::format("{}{}", prefix, tab)] {
            entry();
            if (!path.empty()) clickTab(path);
        });
}

std::function<void()> menu(MenuEntry entry) {
    return [entry] { (MainUI::instance().mainUIBtns().*entry)(); };
}

std::function<void()> bar(BarEntry entry) {
    return [entry] { (MainUI::instance().activityBtns().*entry)(); };
}

bool isControl(const Node& node) {
    return node.getComponent<Button>() || node.getComponent<Toggle>();
}

void addPath(std::set<std::string>& paths, const std::string& path) {
    if (!path.empty()) paths.insert(path);
}

void log(std::string_view title, const std::set<std::string>& pending) {
    std::string text = fmt::format(fmt::runtime(title), pending.empty() ? "正常" : "异常");
    for (const std::string& path : pending) text += path + '\n';
    CarpPrint::logColor(text);
}

} // namespace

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

void CheckPath::closeModules() {
    // The windows are not asked to hide, so that no hide handler runs between the screens.
    for (const UILayer layer : {UILayer::uiLayer, UILayer::topLayer})
        for (const auto& child : UIManager::layer(layer).childNodes()) child->SetActive(false);
}

void CheckPath::initModuleOpen() {
    if (!moduleOpen_.empty()) return;
    std::vector<std::function<void()>> screens;
    screens.push_back([] { TaskPanel::instance().show(); });
    addScreens(screens, menu(&MainUIBtns::onBtnRole), "uiLayer/RolePanle(Clone)/",
               {"", "Skill", "Inside", "Recycle", "Return"});
    addScreens(screens, menu(&MainUIBtns::onBtnBag), "", {""});
    addScreens(screens, menu(&MainUIBtns::onBtnForging), "uiLayer/Forging(Clone)/btnToggle/",
               {"btnIntensify", "btnTransfer", "btnInjectSpirit", "btnBackSpirit"});
    addScreens(screens, menu(&MainUIBtns::onBtnCompound), "uiLayer/combination(Clone)/",
               {"BuildUp", "God", "Dragon"});
    for (const int page : {1, 2, 3})
        screens.push_back([page] {
            MainUI::instance().mainUIBtns().onBtnConversion();
            PreciousPanel::instance().currPage = page;
        });
    addScreens(screens, menu(&MainUIBtns::onBtnBaptize), "uiLayer/EquipBaptizePanel(Clone)/toggleGroup/",
               {"equipBaptize", "equipResolve", "equipShift"});
    addScreens(screens, menu(&MainUIBtns::onChenghao), "", {""});
    addScreens(screens, menu(&MainUIBtns::onBtnGodFurnace), "uiLayer/FurnacePanel(Clone)/",
               {"Gem", "SoulBead", "Blood", "Shield", "Jade"});
    addScreens(screens, menu(&MainUIBtns::onBtnGodWing), "", {""});
    addScreens(screens, menu(&MainUIBtns::onSpecialRing), "uiLayer/SpecialRingPanel(Clone)/",
               {"Paralysis", "Resurgence"});
    addScreens(screens, menu(&MainUIBtns::onBtnTeam), "uiLayer/TeamPanel(Clone)/",
               {"btnMyTeam", "btnNearbyTeam", "btnNearbyPlayer"});
    addScreens(screens, menu(&MainUIBtns::onBtnFriend), "uiLayer/FriendPanel(Clone)/",
               {"toggle1", "toggle2", "toggle3", "toggle4"});
    addScreens(screens, menu(&MainUIBtns::onBtnGuild), "uiLayer/GuildPanel(Clone)/toggleGroup/",
               {"guildMember", "guildInfo", "guildStore", "guildBoos", "guildFire", "guildList"});
    addScreens(screens, menu(&MainUIBtns::onBtnEmail), "", {""});
    addScreens(screens, menu(&MainUIBtns::onBtnConsignment), "uiLayer/DelegateSellPanel(Clone)/leftBtn/",
               {"Auction", "DelegateSell", "DelegateSelling"});
    addScreens(screens, menu(&MainUIBtns::onBtnAchievement), "uiLayer/AchievementPanel(Clone)/",
               {"achievement", "medal"});
    addScreens(screens, menu(&MainUIBtns::onBtnMars), "", {""});
    addScreens(screens, bar(&btnActivity::onFirstCharge), "", {""});
    addScreens(screens, bar(&btnActivity::onServiceActivities), "", {""});
    addScreens(screens, bar(&btnActivity::onWonderfulActivities), "", {""});
    addScreens(screens, bar(&btnActivity::onRewardHall), "uiLayer/RewardHall(Clone)/Reward/Viewport/Grid/",
               {"RewardHallToggle1", "RewardHallToggle2", "RewardHallToggle3"});
    addScreens(screens, bar(&btnActivity::onShop), "uiLayer/ShopPanel(Clone)/leftBtn/",
               {"props", "strengthen", "bindCoin", "bindGold"});
    addScreens(screens, bar(&btnActivity::onRedEnvelope), "", {""});
    addScreens(screens, bar(&btnActivity::onActivity), "uiLayer/dailyActivity(Clone)/",
               {"", "page_2", "page_3"});
    addScreens(screens, menu(&MainUIBtns::onhook), "", {""});
    addScreens(screens, bar(&btnActivity::onEmperorWar), "", {""});
    addScreens(screens, bar(&btnActivity::onFightingBoss), "uiLayer/BattleBossPanel(Clone)/toggleGroup/",
               {"kill", "field", "user", "score", "elite"});
    for (auto& screen : screens) moduleOpen_.push_back({std::move(screen)});
}

void CheckPath::readGuideData() {
    guidePaths_.clear();
    for (const auto& [key, row] : excel::userGuide::userGuide) addPath(guidePaths_, row->guideCom);
}

void CheckPath::readSystemOpenData() {
    systemOpenPaths_.clear();
    for (const auto& [key, row] : excel::systemOpen) addPath(systemOpenPaths_, row->selfCom);
}

void CheckPath::readModuleRemindData() {
    remindPaths_.clear();
    for (const auto& [key, row] : excel::redPoint)
        for (const std::string* path : {&row->path1, &row->path2, &row->path3, &row->path4, &row->path5})
            addPath(remindPaths_, *path);
}

void CheckPath::openModule() {
    // Armed first: a screen that fails to open only leaves its paths pending.
    Timer::once({this, &CheckPath::checkTimeOut}, 1);
    guard({"path check", "screen"},
          [this] { moduleOpen_.at(static_cast<std::size_t>(index_ - 1)).openFun(); });
}

void CheckPath::checkTimeOut() {
    Timer::remove({this, &CheckPath::checkTimeOut});
    ++index_;
    const Node& canvas = UIManager::canvas();
    for (std::set<std::string>* paths : {&guidePaths_, &systemOpenPaths_})
        std::erase_if(*paths, [&](const std::string& path) {
            const Node* node = canvas.find(path);
            return node && isControl(*node);
        });
    std::erase_if(remindPaths_, [&](const std::string& path) { return canvas.find(path) != nullptr; });
    // The last screen stays open.
    if (index_ > std::ssize(moduleOpen_)) return printResult();
    closeModules();
    openModule();
}

void CheckPath::printResult() const {
    log("小红点路径检测结果[状态:{}]\n", remindPaths_);
    log("新手引导路径检测结果[状态:{}]\n", guidePaths_);
    log("系统开启路径检测结果[状态:{}]\n", systemOpenPaths_);
}

} // namespace jade
