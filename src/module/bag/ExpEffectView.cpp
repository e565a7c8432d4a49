/*
 * Plays an experience gain as a chain of timed steps. playEff starts a timer that adds a digit at
 * a time; the last digit triggers burst, which starts the fade and, later, the light, and the end
 * of the light's flight calls finish. stopEffect must cancel every step that a timer or tween may
 * still hold, since it also runs when the window is hidden or a new gain interrupts.
 */
#include "module/bag/ExpEffectView.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/UIManager.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"

namespace jade {
namespace {

constexpr double digitSeconds = 0.2;
constexpr double fadeStepSeconds = 0.01;
// From full alpha, 0.02 every 0.01 seconds takes about 50 steps, or half a second, so the number
// is gone before the light starts at 0.7.
constexpr float fadeStep = 0.02f;
constexpr double blastSeconds = 1;
constexpr double lightDelay = 0.7, lightCycleSeconds = 1, flightSeconds = 1;

} // namespace

void ExpEffectView::onInit() {
    body_ = find<Node>("effBody");
    effects_ = find<Node>("effects");
    number_ = find<Text>("effBody/txtExp");
}

void ExpEffectView::playEff(std::int64_t exp) {
    if (exp <= 0) return;
    stopEffect();
    digits_ = std::to_string(exp);
    body_->SetActive(true);
    body_->setAlpha(1);
    Timer::add({this, &ExpEffectView::showNextDigit}, digitSeconds);
}

void ExpEffectView::showNextDigit() {
    // The text shown is itself the progress: for 120 it grows "1", "12", "120". This is why
    // stopEffect must empty it before a new gain.
    number_->setText(digits_.substr(0, number_->text().size() + 1));
    if (number_->text() == digits_) burst();
}

void ExpEffectView::burst() {
    Timer::remove({this, &ExpEffectView::showNextDigit});
    body_->find<Image>("imgExpLable").setAlpha(0);
    UISprite::playOn(*effects_, "UI/Effect/10032", blastSeconds, true).setPos(body_->getPos());
    Timer::add({this, &ExpEffectView::fade}, fadeStepSeconds);
    Timer::once({this, &ExpEffectView::launchLight}, lightDelay);
}

void ExpEffectView::fade() {
    const float alpha = std::max(number_->getColor().a - fadeStep, 0.f);
    // The clamp yields exactly 0, which the comparison below needs to end the timer.
    number_->setAlpha(alpha);
    if (alpha == 0) Timer::remove({this, &ExpEffectView::fade});
}

void ExpEffectView::launchLight() {
    const Ref<Node> light = UISprite::playOn(*effects_, "UI/Effect/10033", lightCycleSeconds).node();
    moveLight(light, 0);
    Tweener::add(flightSeconds, {this, &ExpEffectView::moveLight, light}, {this, &ExpEffectView::finish},
                 Tweener::QUAD_EASE_IN_OUT);
}

void ExpEffectView::moveLight(const Ref<Node>& light, float progress) {
    const Vec2 screen = UIManager::canvas().getSize();
    // The flight goes one screen width to the left and down to minus the screen's height: on 1280
    // by 720, from (100, 50) to (-1180, -720).
    const Vec2 start = body_->getPos(), end{start.x - screen.x, -screen.y};
    light->setPos(start + (end - start) * progress);
}

void ExpEffectView::finish() {
    stopEffect();
    SetActive(false);
}

void ExpEffectView::stopEffect() {
    number_->setText("");
    for (Node* effect : effects_->children()) PoolManager::push(TYPE_UI_SPRITE, effect->get<UISprite>());
    for (const auto step : {&ExpEffectView::showNextDigit, &ExpEffectView::fade, &ExpEffectView::launchLight})
        Timer::remove(this, step);
    Tweener::remove(this, &ExpEffectView::moveLight);
    body_->SetActive(false);
}

} // namespace jade
