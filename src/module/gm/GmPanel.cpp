/*
 * Turns a typed line into a developer command or a world chat message. The line is split at
 * spaces, and if it begins with "debug" it is offered to steerFeature, flipSwitch and startTool in
 * turn; the first that knows the command acts and answers true, which ends the search. A line that
 * none of them takes goes to the server, even one that begins with "debug". The "ae" command feeds
 * lines of its own back in through enter, and the broadcast tests share one running counter that
 * picks the next key.
 */
#include "module/gm/GmPanel.h"
#include "module/mainUI/HomeProxy.h"

#include "Global.h"
#include "component/Grid.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/io/Preferences.h"
#include "engine/ui/InputField.h"
#include "manager/EventManager.h"
#include "manager/ModuleRemindManager.h"
#include "module/chat/ChatEvents.h"
#include "module/gm/CheckConfig.h"
#include "module/gm/CheckPath.h"
#include "module/gm/GrowthWalk.h"
#include "module/gm/ProfilerMemory.h"
#include "module/gm/RecordStep.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/systemOpen/SystemOpenEvents.h"
#include "module/userGuide/UserGuideEvents.h"
#include "store/StrengthenManager.h"
#include "utils/CarpPrint.h"
#include "utils/Literal.h"
#include "utils/Text.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int worldChannel = 1;
constexpr std::array testBroadcastKeys{"enterBzsd",    "enterWzsd",    "enterZssd",
                                       "zhuanshengOk", "guildUpgrade", "guildAppoint"};

// An absent word equals neither literal, so a true answer also means that the optional holds a
// value and may be dereferenced.
bool isSwitch(const std::optional<std::string>& word) {
    return word == "0" || word == "1";
}

// The range check comes before the narrowing cast: 3000000000 fits 64 bits but not an int, so it
// gives an absent value and not a wrapped one.
std::optional<int> numberIn(std::string_view word) {
    const std::optional<std::int64_t> number = toInteger(word);
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

/// Shows a broadcast as if the server had sent it.
void playBroadcast(const std::string& key) {
    EventManager::Notify(events::S_ReceiveBroadcastMsg, key,
                         "测试1,测试2,测试3,测试4,测试5,测试6,测试7,测试8,测试9,测试10",
                         Literal("{},{},{},{},{},{},{},{},{},{}"));
}

void printMemory() {
    Log::info("当前内存:{}", numberText(static_cast<double>(Device::heapInUse()) / 1024));
}

} // namespace

void GmPanel::onInit() {
    find<Button>("panelBg/okBtn").setClick(this, &GmPanel::onSendBut);
    find<Button>("panelBg/closeBtn").setClick(this, &GmPanel::hide);
    find<Button>("panelBg/btnMem").setClick(&ProfilerMemory::diff);
    find<Button>("panelBg/btnReset").setClick(&ProfilerMemory::reset);
    find<Button>("panelBg/btnSnapshot").setClick(&ProfilerMemory::snapshotFile);
}

void GmPanel::enter(std::string_view line) {
    find<InputField>("panelBg/inputText").setText(line);
    onSendBut();
}

void GmPanel::onSendBut() {
    const std::string line(find<InputField>("panelBg/inputText").text());
    if (!line.empty() && !checkClientGm(line)) Msg::chatChannel(worldChannel, "a", line, "");
}

bool GmPanel::checkClientGm(std::string_view line) {
    const std::vector<std::string> words = split(line, " ");
    // A lone "debug" has no command word and is treated as chat.
    if (words.size() < 2 || words[0] != "debug") return false;
    Arguments arguments;
    if (words.size() > 2) arguments.first = words[2];
    // A fourth word implies a third, so wherever second is present, first is too; oml and cm
    // dereference first on that ground.
    if (words.size() > 3) arguments.second = words[3];
    return steerFeature(words[1], arguments) || flipSwitch(words[1], arguments) ||
           startTool(words[1], arguments);
}

bool GmPanel::steerFeature(std::string_view command, const Arguments& arguments) {
    const std::string key = arguments.first.value_or("");
    if (command == "shield") {
        EventManager::Notify(events::setShield, key);
    } else if (command == "openSystem") {
        EventManager::Notify(events::gmOpenSystem, key);
    } else if (command == "openGuide") {
        EventManager::Notify(events::startGuide, numberIn(key));
    } else if (command == "openModule") {
        // A missing tab word becomes 0, while one that is present but no int leaves the tab
        // absent.
        StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN,
                                   {.openKey = key, .tab = numberIn(arguments.second.value_or("0"))});
    } else if (command == "lang") {
        playBroadcast(key);
    } else if (command == "testChat") {
        Timer::add({this, &GmPanel::testChatAction}, 0.1);
    } else if (command == "testChat26") {
        // All in one go: with six keys, a count that starts at 0 runs four full rounds and ends on
        // index 25 % 6 = 1, enterWzsd.
        for (int i = 0; i < 26; ++i) testChatAction();
    } else if (command == "stopTestChat") {
        Timer::remove({this, &GmPanel::testChatAction});
    } else if (command == "ae") {
        // These lines start with "item", so checkClientGm declines each and it goes out as chat.
        // The input is overwritten each time and keeps the last.
        for (const char* piece :
             {"equip_0_1_1", "equip_yupei_1", "equip_hunzhu_1", "equip_0_2_1", "equip_1_21_5080"})
            enter(fmt::format("item {} 1", piece));
    } else {
        return false;
    }
    return true;
}

bool GmPanel::flipSwitch(std::string_view command, const Arguments& arguments) {
    const auto& [first, second] = arguments;
    // The argument is part of the match: "debug ag 2" fits no branch here or in startTool, so it
    // ends up as chat.
    if (command == "ag" && isSwitch(first)) {
        Preferences::setString(Global::instance().user + "AutoGuide", *first);
        CarpPrint::log(fmt::format("设置自动点击引导状态[state:{}](0:关闭自动点击 1:开启自动点击)", *first));
    } else if (command == "os" && isSwitch(first)) {
        HomeProxy::setCheckSystemOpen(first == "1");
        EventManager::Notify(events::openAllSystem);
    } else if (command == "oml" && isSwitch(second)) {
        CarpPrint::setModuleLogState(*first, second == "1");
        CarpPrint::logColor(
            fmt::format("设置模块log状态[模块:{}][状态:{}]", *first, second == "1" ? "开启" : "关闭"));
    } else if (command == "rpLog") {
        ModuleRemindManager::instance().printRemindLog = true;
        CarpPrint::log("开启红点log");
    } else {
        return false;
    }
    return true;
}

bool GmPanel::startTool(std::string_view command, const Arguments& arguments) {
    const auto& [first, second] = arguments;
    if (command == "openrs") {
        RecordStep::instance().startRecord();
        if (first == "1") RecordStep::instance().startRandomClick();
    } else if (command == "cm" && second) {
        CarpPrint::logColor("开始模块测试");
        RecordStep::instance().startRandomClickByModule(*first, *second);
    } else if (command == "checkConfigPath") {
        hide();
        CheckPath::startCheck();
    } else if (command == "checkConfig") {
        hide();
        CheckConfig::startCheck();
    } else if (command == "gridCount") {
        CarpPrint::logColor(fmt::format("格子数量:{}", Grids::instance().gridCreateTotal));
    } else if (command == "printMemory") {
        Timer::add(printMemory, 0.1);
    } else if (command == "printTable") {
        // A walk clears the guard's watcher, so it also stops a ProfilerMemory recording until the
        // next diff.
        Timer::add({&GrowthWalk::instance(), &GrowthWalk::snapshotFile}, 6);
    } else {
        return false;
    }
    return true;
}

void GmPanel::testChatAction() {
    // The counter only grows and the remainder wraps it: calls one to six play indices 0 to 5, the
    // seventh index 0 again.
    playBroadcast(testBroadcastKeys[testBroadcasts_++ % testBroadcastKeys.size()]);
}

} // namespace jade
