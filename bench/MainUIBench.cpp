/*
 * Checks that the main screen, left idle, makes no allocations, and hands the revive window to
 * STAYS_FLAT.
 */
#include "Budget.h"
#include "StaysFlat.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "module/login/NewLoginPanel.h"
#include "module/mainUI/MainUI.h"
#include "module/relive/RelivePanel.h"

namespace jade::bench {
namespace {

void idleMainScreen(benchmark::State& state) {
    HeadlessClient client;
    client.start();
    NewLoginPanel::instance().hide();
    MainUI::instance().show();
    // Skills, an item, a buff and reduced health fill the screen, so the idle frames have
    // something to draw.
    client.receive(server::skillQuick{.skill = {{24}, {26}, {22}, {23}}, .item = {{"item_dhd"}}});
    client.receive(server::buffQuery{.list = {{300, 600}}});
    client.receive(server::skillHunt{1});
    MainUI::instance().changeHpMp(70, 100, HeroStatus::health);
    DrawList list;
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            client.frame();
            drawFrame(list);
        }
    };
    // The first 600 frames are not counted, so that what is allocated once, such as the growing
    // list, does not break the budget of 0.
    run(600);
    for (auto _ : state)
        budget("ten idle seconds of the main screen", allocationsOf([&] { run(600); }), 0, "allocs");
}
BENCHMARK(idleMainScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

STAYS_FLAT(revive, RelivePanel::instance().show())

} // namespace
} // namespace jade::bench
