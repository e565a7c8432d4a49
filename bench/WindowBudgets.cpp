/*
 * Measures one row of a window table against its two limits. Both functions start from a Player, a
 * client that is in the world and has drawn once, and bring the window up through the row's own
 * opener. The first takes a new client for each iteration; the second keeps one and times only the
 * update and the draw list.
 */
#include "WindowBudgets.h"

#include "engine/Engine.h"
#include "harness/LoginRoad.h"

#include <memory>

namespace jade::bench {
namespace {

struct Player : HeadlessClient {
    Player() {
        start();
        enterWorld(*this, {.watchesGate = false});
        // Drawn before any timing, so that a window is not charged for the first draw list of the
        // main screen.
        drawFrame(list);
    }
    void drawn() {
        frame();
        drawFrame(list);
    }
    DrawList list;
};

} // namespace

void firstOpening(benchmark::State& state, const WindowCase& window) {
    for ([[maybe_unused]] auto each : state) {
        state.PauseTiming();
        auto player = std::make_unique<Player>();
        state.ResumeTiming();
        window.open(*player);
        player->drawn();
        state.PauseTiming();
        // The client is destroyed while the timer is paused, as leaving the world is no part of an
        // opening.
        player.reset();
        state.ResumeTiming();
    }
    timeBudget(std::string("the window of the ") + window.name + ", opened for the first time with its data",
               16);
}

void redraw(benchmark::State& state, const WindowCase& window) {
    Player player;
    window.open(player);
    player.drawn();
    // Built once, ahead of the loop, so that making the message is not timed.
    const wire::Message update = window.update();
    for ([[maybe_unused]] auto each : state) {
        player.receive(update);
        drawFrame(player.list);
    }
    timeBudget(std::string("the window of the ") + window.name + ", redrawn after the server's update", 1);
}

} // namespace jade::bench
