/*
 * Builds the loading screen when it is first needed and then shows, hides and fills the same node.
 * The backdrop is a node of its own that getEffect() lends out and show() puts back. Bar, text and
 * alert are looked up by path at each use, so the template must keep those names.
 */
#include "loading/LoadingPanel.h"

#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "manager/MaterialsManager.h"
#include "manager/UIManager.h"

namespace jade {

namespace {

Node& build(std::string_view path, std::string name, Node& parent) {
    Node& node = Templates::instance().instantiate(path);
    node.setName(std::move(name));
    parent.addChild(node);
    return node;
}

} // namespace

void LoadingPanel::init() {
    LoadingPanel& self = instance();
    if (self.screen_) return;
    self.screen_ = build("UI/Prefab/Loading", "Loading", UIManager::canvas());
    self.effect_ = self.screen_->find<Node>("Effect");
    self.screen_->find<Button>("Alert/Button").setClick(&self, &LoadingPanel::onRetry);
    self.screen_->SetActive(false);
}

Node& LoadingPanel::screen() {
    init();
    return *instance().screen_;
}

void LoadingPanel::show(std::optional<std::string_view> text) {
    screen().bringToFront();
    // Index 0 makes the backdrop the first child again, wherever it was lent to.
    screen().addChildAt(getEffect(), 0);
    screen().SetActive(true);
    if (text) screen().find<Text>("Bg/Text").setText(*text);
}

void LoadingPanel::hide() {
    const LoadingPanel& self = instance();
    // Tests the member instead of calling screen(), which would build the screen only to hide it.
    if (!self.screen_) return;
    self.screen_->SetActive(false);
    // While a window shows the borrowed backdrop, its art stays until the next time.
    if (!self.effect_ || !self.effect_->isShown()) MaterialsManager::destroyLoadingImage();
}

Node& LoadingPanel::getEffect() {
    Node& home = screen();
    Ref<Node>& effect = instance().effect_;
    if (!effect) effect = build("UI/Prefab/LoadingEffect", "Effect", home); // It went with its borrower.
    // Loaded at every call, since hide() may have destroyed the art while the node lived on.
    MaterialsManager::loadLoadingImage(*effect);
    return *effect;
}

void LoadingPanel::update(double rate, std::string_view current, std::string_view total,
                          std::string_view text) {
    screen().find<Image>("Bg/Bar").setFillAmount(rate);
    // An empty text with 3 and 10 gives "加载进度:3/10".
    screen().find<Text>("Bg/Text").setText(
        fmt::format("{}:{}/{}", text.empty() ? "加载进度" : text, current, total));
}

void LoadingPanel::update(double rate, std::int64_t current, std::int64_t total, std::string_view text) {
    update(rate, std::to_string(current), std::to_string(total), text);
}

// There is one alert with one callback: a second call replaces the message and the callback of the
// first.
void LoadingPanel::alert(std::string_view msg, Callback<> callback, std::string_view btnText) {
    Node* alert = screen().find("Alert");
    if (!alert) return;
    alert->find<Text>("Text").setText(msg);
    alert->find<Text>("Button/Text").setText(btnText);
    alert->SetActive(true);
    instance().alertCallback_ = std::move(callback);
}

void LoadingPanel::onRetry() {
    // Hidden before the callback runs, because the callback may raise the alert again, and hiding
    // afterwards would close that new one.
    screen_->find<Node>("Alert").SetActive(false);
    alertCallback_();
}

} // namespace jade
