#include "manager/UIManager.h"

#include "component/AnyClick.h"
#include "component/UISprite.h"
#include "component/Window.h"
#include "engine/core/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "manager/AudioManager.h"

namespace jade {
namespace {

constexpr std::array layerNames{"barLayer",      "promptLayer", "lightLayer", "mainUILayer",
                                "tinkShowLayer", "uiLayer",     "topLayer",   "superTopLayer"};

constexpr std::string_view permanentPanels[] = {
    "MainUI(Clone)",
    "miniChatPanel(Clone)",
    "Task(Clone)",
    "kuangdong(Clone)",
    "TreasurePanel(Clone)",
    "TransferNPC(Clone)",
    "BossHead(Clone)",
    "UnknownMission(Clone)",
    "ReincarnationMission(Clone)",
    "CommonMissionNpc(Clone)",
    "Tip(Clone)",
};

constexpr float smallLight = 4;
constexpr float largeLight = 6;

// Hiding one window may open, move or destroy others, so the pass keeps to a snapshot. And one that fails
// to hide must not leave the rest open.
void closeChildrenOf(const Node& layer) {
    for (Node* child : layer.children()) {
        if (child->parent() != &layer || !child->GetActive() || !UIManager::isNeedClose(*child)) continue;
        if (Panel* window = child->getComponent<Panel>())
            guard({"closing", typeid(*window)}, [&] { window->hide(); });
        else if (UISprite* effect = child->getComponent<UISprite>(); effect && effect->notLoop)
            PoolManager::push(TYPE_UI_SPRITE, *effect); // Hidden, it would never end, and stay for good.
        else
            child->SetActive(false);
    }
}

} // namespace

UIManager::UIManager() : canvas_(Canvas::create("Canvas").node()) {}

void UIManager::init() {
    UIManager& self = instance();
    for (std::size_t i = 0; i < layerNames.size(); ++i) {
        self.layers_[i] = canvas().createChild(layerNames[i]);
        self.layers_[i]->stretchOverParent();
    }
    self.lightNode_ = layer(UILayer::lightLayer).createChild("light");
    self.lightNode_->addComponent<Image>();
    self.lightNode_->SetActive(false);
    self.anyClick_ = AnyClick::create();
}

Node& UIManager::canvas() {
    return *instance().canvas_;
}

Node& UIManager::layer(UILayer which) {
    return *instance().layers_[static_cast<std::size_t>(which)];
}

void UIManager::setLayersVisible(bool visible) {
    for (const Ref<Node>& each : instance().layers_) each->SetActive(visible);
}

void UIManager::startAnyClick(Callback<> callback, int sortOrder) {
    AnyClick& catcher = *instance().anyClick_;
    catcher.node().get<Canvas>().sortingOrder = sortOrder;
    catcher.SetActive(true);
    catcher.setClickCallback(std::move(callback));
}

void UIManager::closeAnyClick() {
    AnyClick& catcher = *instance().anyClick_;
    catcher.SetActive(false);
    catcher.setClickCallback({});
}

void UIManager::releaseAnyClick() {
    if (AnyClick& catcher = *instance().anyClick_; catcher.GetActive()) catcher.onAnyClick();
}

void UIManager::showLightByValue(int light) {
    if (light < 0 || light > 2) return;
    Node& circle = *instance().lightNode_;
    circle.SetActive(light > 0);
    if (light == 0) return;
    circle.get<Image>().setUrl("UI/Map/map_light");
    circle.setScale(light == 1 ? smallLight : largeLight);
}

void UIManager::moveLigh(Vec2 position) {
    if (Node& circle = *instance().lightNode_; circle.GetActive()) circle.setPos(position);
}

void UIManager::bossDeath() {
    if (Node& circle = *instance().lightNode_; circle.GetActive()) circle.setScale(largeLight);
}

void UIManager::closeAllUI() {
    // A catcher that waits to close a popup of a window goes with the window, and so does that popup: a help
    // bubble on the top layer would stay on the bare main screen, with nothing left to close it.
    releaseAnyClick();
    AudioManager::setAllowPlayUI(false);
    closeChildrenOf(layer(UILayer::mainUILayer));
    closeChildrenOf(layer(UILayer::uiLayer));
    AudioManager::setAllowPlayUI(true);
}

void UIManager::closeTopAllUI() {
    releaseAnyClick();
    closeChildrenOf(layer(UILayer::topLayer));
}

bool UIManager::isNeedClose(const Node& child) {
    return std::ranges::count(permanentPanels, child.name()) == 0;
}

} // namespace jade
