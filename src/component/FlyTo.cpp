/*
 * Moves icons one by one along a curve to a target and reuses their nodes. `show` sets each flight
 * in its place in the row and starts its timer; the flight then takes off, moves and, on arrival,
 * joins the singleton's `spares_`, from which `takeFlight` hands it out again.
 */
#include "component/FlyTo.h"

#include "engine/ui/Image.h"
#include "manager/UIManager.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"

namespace jade {
namespace {

constexpr float iconSize = 64;
constexpr double lineUpSeconds = 0.6;
constexpr double secondsBetweenIcons = 0.05;
constexpr double flightSeconds = 0.7;
/// How far above its start the curve's control point lies.
constexpr float lift = 200;
constexpr float arrivalScale = 0.75f;

} // namespace

/// One flying image, which is kept for later flights.
class FlyTo::Flight final : public Component {
public:
    void start(Vec2 target, double delay, Callback<> onArrival) {
        from_ = node().worldPosition();
        target_ = target;
        onArrival_ = std::move(onArrival);
        Timer::once({this, &Flight::takeOff}, delay);
    }

private:
    void takeOff() { Tweener::add(flightSeconds, {this, &Flight::move}, {this, &Flight::arrive}); }

    void move(float t) {
        const Vec2 control((from_.x + target_.x) / 2, from_.y + lift);
        // A quadratic Bézier curve. Halfway, the weights are 0.25, 0.5 and 0.25, so an icon whose
        // start and target are level is 100 above them, half of `lift`.
        node().setWorldPosition((1 - t) * (1 - t) * from_ + 2 * t * (1 - t) * control + t * t * target_);
        setScale(std::lerp(1.f, arrivalScale, t));
    }

    void arrive() {
        SetActive(false);
        instance().spares_.emplace_back(this);
        // The callback leaves the flight before it runs, so a spare holds on to nothing. As the
        // flight is already in the spares, a callback that calls `show` may reuse it.
        std::exchange(onArrival_, nullptr)();
    }

    Vec2 from_{0};
    Vec2 target_{0};
    Callback<> onArrival_;
};

void FlyTo::show(Vec2 startPoint, const std::vector<std::string>& icons, const Node& target,
                 Callback<> onArrival) {
    float place = 0;
    for (const std::string& icon : icons) {
        ++place;
        Flight& flight = instance().takeFlight();
        Node& node = flight.node();
        node.get<Image>().setUrl(icon);
        node.SetActive(true);
        node.setScale(1);
        UIManager::layer(UILayer::topLayer).addChild(node);
        node.setWorldPosition(startPoint);
        // The offset is added to the position that the line above gives, so the order matters. The
        // first icon stands 63 to the right, the second 127.
        node.setPos(node.getPos() + Vec2(iconSize * place - 1, 0));
        flight.start(target.worldPosition(), lineUpSeconds + secondsBetweenIcons * place, onArrival);
    }
}

FlyTo::Flight& FlyTo::takeFlight() {
    while (!spares_.empty()) {
        // A reference is empty when its flight has gone in the meantime; such entries are dropped
        // until a live one turns up.
        Flight* const spare = spares_.back().get();
        spares_.pop_back();
        if (spare) return *spare;
    }
    Image& image = Image::create();
    image.node().setName("FlyTo");
    image.setSize(iconSize, iconSize);
    return image.node().addComponent<Flight>();
}

} // namespace jade
