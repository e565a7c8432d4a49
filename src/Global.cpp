#include "Global.h"

#include "Config.h"
#include "Handle.h"
#include "component/Grid.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/net/SocketManager.h"
#include "engine/templates/Templates.h"
#include "loading/LoadingPanel.h"
#include "loading/PrefabConfig.h"
#include "manager/MaterialsManager.h"
#include "manager/UIManager.h"
#include "module/BossIllustrated/IllustratedFacade.h"
#include "module/EventRegister.h"
#include "module/NoticeSystem/NoticeSystemFacade.h"
#include "module/SoulStone/SoulStoneFacade.h"
#include "module/SpecialRing/SpecialRingFacade.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/battleBoos/BattleBoosFacade.h"
#include "module/chat/ChatFacade.h"
#include "module/gm/LogView.h"
#include "module/guild/GuildFacade.h"
#include "module/login/NewLoginPanel.h"
#include "module/mainUI/HomeFacade.h"
#include "module/mainUI/MainUI.h"
#include "module/misc/Tip.h"
#include "module/noticeWindow/NoticeWindowFacade.h"
#include "module/task/TaskPanel.h"
#include "module/userGuide/UserGuideFacade.h"
#include "module/welcome/Welcome.h"
#include "scene/GameScene.h"
#include "store/BagManager.h"
#include "store/SdkManager.h"
#include "store/SystemSetManager.h"
#include "utils/AyncLoader.h"
#include "utils/Loader.h"
#include "utils/Tweener.h"

namespace jade {
namespace {

/// The pictures of these are brought in behind the loading screen.
constexpr std::string_view startUpTemplates[] = {
    "UI/Prefab/login/NewLogin",
    "UI/Prefab/login/ServerListPanel",
    "UI/Prefab/login/SelectRoleView",
    "UI/Prefab/login/CreateRoleView",
    "UI/Prefab/Chat/miniChatPanel",
    "UI/Prefab/MainUI",
    "UI/Prefab/misc/Joystick",
    "UI/Prefab/task/Task",
    "UI/Prefab/minMap/NowPositionView",
    "UI/Prefab/MainUIFunc",
    "UI/Prefab/btnActivity",
    "UI/Prefab/welcome/welcome",
    "UI/Prefab/welcome/openDoor",
    "UI/Prefab/MinTasks/Task",
    "UI/Prefab/misc/TipAttrItem",
};
constexpr std::string_view preloadText = "加载游戏UI资源";
constexpr int slotsMadeAhead = 5;

} // namespace

void Global::init() {
    Random::instance().seed(static_cast<std::uint64_t>(Clock::instance().unixTime()));
    Device::keepAwake();
    Loader::init();
    Tweener::instance(); // Starts the timer service too.
    Handle::setup();
    SdkManager::instance();
    UIManager::init();
    Templates::instance().registerScript<Grid>("component.Grid");
    BagManager::init();
    Grids::instance().showItemTips = [](const GridSlotData& slot) { ItemPanel::showItemTips(slot); };
    EventRegister::init();
    moduleInit();
    preload();
    statInstall();
    isFirstGame = true;
    hideLogView();
}

void Global::moduleInit() {
    GuildFacade::init();
    UserGuideFacade::init();
    HomeFacade::init();
    BattleBoosFacade::init();
    ChatFacade::init();
    NoticeWindowFacade::init();
    SpecialRingFacade::init();
    NoticeSystemFacade::init();
    IllustratedFacade::init();
    SoulStoneFacade::init();
}

void Global::preload() {
    std::set<std::string> pictures;
    for (const std::string_view path : startUpTemplates)
        for (std::string& picture : PrefabConfig::prefabs(path)) pictures.insert(std::move(picture));
    picturesToPreload_ = std::ssize(pictures);

    LoadingPanel::show(preloadText);
    MaterialsManager::loadSceneMaterials();
    if (pictures.empty()) return onPreloadComplete();
    // One that fails counts like the others, so that start-up always reaches the login window.
    const AyncLoader::PathCallback count{this, &Global::countPreloaded};
    for (const std::string& picture : pictures) AyncLoader::load(picture, count, count);
}

void Global::countPreloaded() {
    ++picturesPreloaded_;
    const double rate = static_cast<double>(picturesPreloaded_) / static_cast<double>(picturesToPreload_);
    LoadingPanel::update(rate, 100 * picturesPreloaded_ / picturesToPreload_, 100, preloadText);
    if (picturesPreloaded_ == picturesToPreload_) onPreloadComplete();
}

void Global::onPreloadComplete() {
    GameScene::gc();
    TaskPanel::instance().hide();
    Tip::preload();
    MainUI::instance();
    Welcome::init();
    LoadingPanel::hide();
    SystemSetManager::onInit();
    NewLoginPanel::instance().show();
    NewLoginPanel::instance().onSdkLogin();
    SocketManager::instance().onDisconnect = {this, &Global::onDisconnect};
    for (int made = 0; made < slotsMadeAhead; ++made) PoolManager::push(TYPE_GRID, Grid::create());
}

void Global::statInstall() {
    std::string_view address = Config::instance().STATISTICS_ADDRESS;
    if (address.empty()) return;
    if (address.ends_with('/')) address.remove_suffix(1);
    Http::instance().post(fmt::format("{}/api/activate/index", address),
                          {{"phoneid", Device::deviceId()}, {"platname", SdkManager::getChannelName()}},
                          [](const HttpResponse& answer) {
                              Log::info("install report: {}",
                                        answer.error.empty() ? answer.body : answer.error);
                          });
}

void Global::hideLogView() {
    logViewObj = LogView::create().node();
    UIManager::canvas().addComponent<LogViewController>(*logViewObj).onInit();
}

std::uint16_t Global::serverPort() {
    return Config::instance().SERVER_PORT;
}

void Global::enterScene(int mapId, const std::string& mapFile, Callback<> callback) {
    exitScene();
    scene = ScriptBehaviour::createObject<GameScene>();
    scene->init(mapId, mapFile, std::move(callback));
}

void Global::exitScene() {
    if (scene) scene->destroy();
    scene = nullptr;
}

void Global::onMsgFrameData(std::int64_t frame, const RawBlocks& frameData, bool hasData) {
    if (scene) scene->onFrameData(frame, frameData, hasData);
}

} // namespace jade
