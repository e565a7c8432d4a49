#include "Budget.h"
#include "component/UISprite.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "utils/Loader.h"

namespace jade::bench {
namespace {

/// Every new frame of an animation binds its page again, so that must cost next to nothing.
void animatedSprites(benchmark::State& state) {
    Context context;
    auto& clock = context.emplace<Clock, SteppedClock>();
    Loader::init();
    Node& holder = Node::create("holder");
    for (int sprite = 0; sprite < 200; ++sprite) UISprite::playOn(holder, "UI/Effect/10062");
    const auto frames = [&](int count) {
        for (; count > 0; --count) {
            clock.advance(1.0 / 60);
            runFrame();
        }
    };
    frames(60);
    budget("200 looping sprites for a second", allocationsOf([&] { frames(60); }), 0, "allocs");
    for (auto _ : state) frames(1);
}
BENCHMARK(animatedSprites)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace jade::bench
