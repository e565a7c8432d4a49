/*
 * Plays hit numbers from a ring of eight reusable nodes. show fills the next node and leaves it
 * armed off screen; its first Update picks the screen position, and later ones step through the
 * phases until stop disables it. Each phase is drawn from its progress between 0 and 1.
 */
#include "module/hitNum/HitNum.h"

#include "component/Widgets.h"
#include "engine/core/Random.h"
#include "manager/UIManager.h"
#include "scene/CameraCtrl.h"
#include "utils/Timer.h"

namespace jade {
namespace {

// Indexed by Font, so the order must follow that enum.
constexpr std::array fontPaths{"Fonts/hitnum", "Fonts/criticalNum", "Fonts/greenNum"};
/// In seconds, by phase.
constexpr std::array phaseLengths{0.0, 0.05, 0.08, 0.03, 0.15, 0.2};
constexpr Vec2 outOfView{20000, 20000};

float jitter(float most) {
    return most * static_cast<float>(Random::instance().fraction());
}

} // namespace

struct HitNum::Numbers : Singleton<Numbers> {
    std::array<Ref<HitNum>, 8> all;
    std::size_t turn = 0;
};

void HitNum::show(double x, double z, std::string_view tag, std::optional<std::int64_t> hp, float zoom,
                  Font font) {
    Numbers& numbers = Numbers::instance();
    // The ninth call comes back to the first node and takes it over, even if its number is still
    // playing.
    Ref<HitNum>& slot = numbers.all[numbers.turn++ % numbers.all.size()];
    if (!slot) slot = create();

    fmt::memory_buffer label; // On the stack: a hit allocates nothing.
    label.append(tag);
    if (hp) fmt::format_to(fmt::appender(label), "{}", *hp);

    HitNum& number = *slot;
    number.text_->setFont(fontPaths.at(font));
    number.text_->setText({label.data(), label.size()});
    number.x_ = x;
    number.z_ = z;
    number.zoom_ = zoom;
    number.phase_ = Phase::Armed;
    number.phaseStart_ = Timer::now();
    number.setPos(outOfView);
    number.setEnabled(true);
}

void HitNum::onSceneDestroy() {
    // Nodes are created on first use, so some slots may still be empty.
    for (const Ref<HitNum>& number : Numbers::instance().all)
        if (number) number->stop();
}

void HitNum::Awake() {
    text_ = node().get<Text>();
    UIManager::layer(UILayer::promptLayer).addChild(*this);
}

void HitNum::Update() {
    // Must come before the division below: begin moves on to Pop, and Armed has a length of zero.
    if (phase_ == Phase::Armed) begin();
    const double progress = (Timer::now() - phaseStart_) / phaseLengths[static_cast<std::size_t>(phase_)];
    draw(static_cast<float>(std::min(progress, 1.0)));
    if (progress < 1) return;
    if (phase_ == Phase::Rise) return stop();
    // Relies on the phases being declared in playing order, the same order as phaseLengths.
    phase_ = static_cast<Phase>(static_cast<int>(phase_) + 1);
    phaseStart_ = Timer::now();
}

void HitNum::begin() {
    Random& random = Random::instance();
    place_ =
        CameraCtrl::worldToScreenPoint(x_, z_) + Vec2{random.between(-50, 50), 70 + random.between(-20, 30)};
    // The last Rise left the text fully transparent.
    text_->setAlpha(1);
    phase_ = Phase::Pop;
}

void HitNum::draw(float progress) {
    const auto raise = [this](float height) { setPos(place_ + Vec2(0, height)); };
    switch (phase_) {
    case Phase::Pop:
        // At zoom 1 this shrinks from 2.7 to 0.7, plus up to 0.3 of jitter redrawn each frame.
        setScale(0.7f + (1 - progress) * 2 * zoom_ + jitter(0.3f));
        return raise(5 * (1 - progress));
    case Phase::Regrow:
    case Phase::Overshoot:
        // Both phases grow from zero, at zoom 1 first to 0.9 and then to 1.2, before jitter.
        setScale(progress * (phase_ == Phase::Regrow ? 0.9f : 1.2f) * zoom_ + jitter(0.3f));
        return raise(5 - jitter(10));
    case Phase::Rise: text_->setAlpha(1 - progress); return raise(30 * progress);
    case Phase::Armed:
    // Hold keeps the size and place of the last Overshoot frame.
    case Phase::Hold: return;
    }
}

void HitNum::stop() {
    setEnabled(false);
    setPos(outOfView);
}

} // namespace jade
