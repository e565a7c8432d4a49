/*
 * Checks timers, countdowns and tweens by stepping a clock and updating the stage frame by frame,
 * then the easing curves and the pool by themselves. Callbacks leave letters in one string and the
 * fixture adds a mark after each frame, so one expected text shows what ran, in which frame and in
 * which order. Nothing becomes due until frames is called.
 */
#include "utils/Timer.h"
#include "engine/core/Clock.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/nodes/Stage.h"
#include "utils/Countdown.h"
#include "utils/Pool.h"
#include "utils/Tweener.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

using namespace testing;

// Is an Object itself so that its own methods can be the targets of timers and tweens.
class Timers : public Test, public Object {
public:
    void note(char letter) { calls += letter; }
    void step(float value) { steps.push_back(value); }

protected:
    Timers() {
        Log::instance().toStandardError = false;
        // A failing callback is known here only by its log line, so the line leaves its mark in
        // the same string.
        Log::instance().onLine.add([this] { calls += '!'; });
    }
    /// What was called, and '!' for each log line, with a '|' after each frame.
    std::string frames(int count, double seconds = 0.25) {
        // The clock moves before the update, so a frame sees its own time as passed.
        for (int frame = 0; frame < count; ++frame) {
            clock.advance(seconds);
            Stage::instance().update();
            calls += '|';
        }
        // Hands over the record and empties it, so each call shows only what happened since the
        // one before.
        return std::exchange(calls, "");
    }

    Context context;
    // Must stay below context, which it is made from: members are set up in the order they are
    // declared.
    SteppedClock& clock = context.emplace<Clock, SteppedClock>();
    std::string calls;
    std::vector<float> steps;
};

TEST_F(Timers, AreDueStrictlyAfterTheirDelay) {
    Timer::add([this] { note('r'); }, 0.25);
    Timer::once([this] { note('o'); }, 0.5);
    Timer::add([this] { note('e'); }, 0);
    // No time has passed, and 0 is not more than 0, so even the timer without a delay waits.
    EXPECT_EQ(frames(1, 0), "|");
    // With frames of 0.25 seconds, r is not yet due at 0.25 but is at 0.5. It counts anew from
    // there and runs again at 1.0. The single o runs at 0.75, the first frame past 0.5.
    EXPECT_EQ(frames(5), "e|re|oe|re|e|");
}

TEST_F(Timers, ACountdownEndsOnceUnlessItIsStopped) {
    Countdown countdown, later{Countdown::FirstTick::afterStep};
    const auto start = [&](Countdown& which, int seconds) {
        which.start(
            seconds, [this](std::int64_t left) { calls += std::to_string(left); }, [this] { note('e'); });
    };
    start(countdown, 3);
    // The 3 comes from start itself, before any frame. Each frame of 1.25 seconds then covers one
    // step of a second, and the end takes the place of 0.
    EXPECT_EQ(frames(4, 1.25), "32|1|e||");
    start(countdown, 0);
    EXPECT_EQ(frames(1, 1.25), "e|");
    start(countdown, 2);
    countdown.stop();
    EXPECT_EQ(frames(2, 1.25), "2||");

    start(later, 3);
    // With afterStep nothing is told at the start, so the first number is 2.
    EXPECT_EQ(frames(4, 1.25), "2|1|e||");
    start(later, 0);
    EXPECT_EQ(frames(2, 1.25), "e||");
}

TEST_F(Timers, AreKeyedByCallbackAndEndWithTheirOwner) {
    Timer::add({this, &Timers::note, 'a'}, 5);
    frames(4);
    // Same object and method, so this replaces the timer for 'a'; the argument is not part of the
    // key. Its delay counts from now and not from the earlier add.
    Timer::once({this, &Timers::note, 'b'}, 0.25);
    auto owner = std::make_unique<Object>();
    Timer::add({owner.get(), [this] { note('o'); }}, 0);
    EXPECT_EQ(frames(3), "o|bo|o|");

    // The timer was tied to this object and ends with it, without a remove.
    owner.reset();
    Timer::add({this, &Timers::note, 'c'}, 0);
    Timer::remove(this, &Timers::note);
    EXPECT_EQ(frames(2), "||");
}

TEST_F(Timers, MayBeChangedDuringThePass) {
    const Callback<> victim = [this] { note('v'); };
    Callback<> again;
    // The long text lives outside the string object, so it would be lost if removing the timer
    // destroyed the callback while it still runs. It is read in the last line for that reason.
    again = [&, text = std::string(100, 'a')] {
        Timer::remove(victim);
        Timer::remove(again);
        Timer::once([this] { note('n'); }, -1); // Takes over a record that is still in the run list.
        Timer::add(again, 0.25);
        note(text.back());
    };
    Timer::add(again, 0);
    Timer::add(victim, 0);
    // The victim was due in the first pass but is removed before its turn. The new timer n waits
    // for the next frame despite its negative delay, and a returns once more than 0.25 seconds
    // have passed.
    EXPECT_EQ(frames(3), "a|n|a|");
}

TEST_F(Timers, AFailureEndsThePassAndARepeatingOneSitsOutACheck) {
    const Callback<> broken = [] { fail("broken"); };
    Timer::add(broken, 0);
    Timer::add({this, &Timers::note, 'b'}, 0);
    // The first failure ends the pass before b has its turn. In the next frame the broken timer
    // sits out and b runs, then it fails again.
    EXPECT_EQ(frames(3), "!|b|!|");
    Timer::add(broken, 0);
    // Adding it again does not shorten the pause, so b still goes first.
    EXPECT_EQ(frames(2), "b|!|");
    Timer::once(broken, 0);
    // Added as a single timer it does not sit out: it fails at once and is not tried again.
    EXPECT_EQ(frames(3), "!|b|b|");
}

TEST_F(Timers, TheFrameRateIsSteppedDownAndPacesTheFrameCount) {
    EXPECT_EQ(Timer::emulatorFrameRate(), 60);
    // Each rate runs for three seconds. The measured rate comes down to a step below it, 32 to 20
    // for instance, while 8 is kept as it is.
    for (const auto& [rate, stored] : {std::pair{8, 8}, {16, 15}, {64, 60}, {32, 20}}) {
        frames(3 * rate, 1.0 / rate);
        EXPECT_EQ(Timer::emulatorFrameRate(), stored);
    }
    const auto before = Timer::frameCount();
    frames(32, 1.0 / 32);
    // At 20 a second a count is due every 0.05 seconds, which takes two frames of 1/32, or 0.0625.
    // The extra 0.0125 is dropped, so 32 frames give 16 and not 20.
    EXPECT_EQ(Timer::frameCount() - before, 16); // Lateness is not carried over.
}

using Tweens = Timers;

TEST_F(Tweens, StepToOneThenCompleteAndRestartUnderTheSameCallback) {
    Tweener::add(4, {this, &Timers::step}, {this, &Timers::note, 'x'});
    frames(1);
    // Takes the place of the running tween, whose 'x' is never called. The steps begin anew: 0.25
    // / 0.625 = 0.4, then 0.8, then 1.2 held at 1, and completion follows in that same frame.
    Tweener::add(0.625, {this, &Timers::step}, {this, &Timers::note, 'd'});
    EXPECT_EQ(frames(4), "||d||");
    EXPECT_THAT(steps, ElementsAre(0.0625f, 0.4f, 0.8f, 1));

    Tweener::add(1, {this, &Timers::step}, {this, &Timers::note, 'x'});
    Tweener::remove({this, &Timers::step});
    EXPECT_EQ(frames(5), "|||||");
    EXPECT_THAT(steps, SizeIs(4));
}

TEST_F(Tweens, RestartFromTheirCompletionButNotFromTheirLastStep) {
    Callback<float> restarting;
    restarting = [&] {
        note('s');
        Tweener::add(0, restarting);
    };
    Tweener::add(-1, restarting, [&] { Tweener::add(0, restarting); });
    // What the last step adds is lost when the tween ends, but what the completion adds stays. So
    // the second s comes from the completion, and its own attempt to restart leads to nothing.
    EXPECT_EQ(frames(3), "s|s||");
}

TEST_F(Tweens, AFailedLastStepIsTriedAgainAfterAFrameWithoutTweens) {
    bool broken = true;
    Tweener::add(0, [&] { ensure(!std::exchange(broken, false), "broken"); }, {this, &Timers::note, 'd'});
    Tweener::add(9, [this] { note('b'); });
    // The failure ends the first frame before b runs, and the second frame runs no tweens at all.
    // In the third the step is repeated and succeeds, so its completion d follows.
    EXPECT_EQ(frames(4), "!||db|b|");
}

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    using E = Easings;
    struct Family {
        Easing in, out, inOut;
        double inAtQuarter, inOutAtQuarter;
    };
    // The two numbers are the curve's values after a quarter of the time. For QUAD these are 0.25
    // * 0.25 = 0.0625, and 2 * 0.0625 = 0.125 for the joined curve. ELASTIC and BACK dip below the
    // start, hence the negative values.
    const Family families[] = {
        {E::QUAD_EASE_IN, E::QUAD_EASE_OUT, E::QUAD_EASE_IN_OUT, 0.0625, 0.125},
        {E::CUBIC_EASE_IN, E::CUBIC_EASE_OUT, E::CUBIC_EASE_IN_EASE_OUT, 0.015625, 0.0625},
        {E::QUART_EASE_IN, E::QUART_EASE_OUT, E::QUART_EASE_IN_OUT, 0.003906, 0.03125},
        {E::QUINT_EASE_IN, E::QUINT_EASE_OUT, E::QUINT_EASE_IN_OUT, 0.000977, 0.015625},
        {E::SINE_EASE_IN, E::SINE_EASE_OUT, E::SINE_EASE_IN_OUT, 0.076120, 0.146447},
        {E::EXPO_EASE_IN, E::EXPO_EASE_OUT, E::EXPO_EASE_IN_OUT, 0.005524, 0.015625},
        {E::CIRC_EASE_IN, E::CIRC_EASE_OUT, E::CIRC_EASE_IN_OUT, 0.031754, 0.066987},
        {E::ELASTIC_EASE_IN, E::ELASTIC_EASE_OUT, E::ELASTIC_EASE_IN_OUT, -0.005524, 0.011969},
        {E::BACK_EASE_IN, E::BACK_EASE_OUT, E::BACK_EASE_IN_OUT, -0.064137, -0.099682},
        {E::BOUNCE_EASE_IN, E::BOUNCE_EASE_OUT, E::BOUNCE_EASE_IN_OUT, 0.027344, 0.117188},
    };
    for (const Family& family : families) {
        for (const Easing curve : {family.in, family.out, family.inOut}) {
            // The arguments are time, start, change and duration, so a curve begins at 10 and ends
            // at 10 + 5 = 15.
            EXPECT_NEAR(curve(0, 10, 5, 4), 10, 1e-12);
            EXPECT_NEAR(curve(4, 10, 5, 4), 15, 1e-12);
        }
        EXPECT_NEAR(family.in(1, 0, 1, 4), family.inAtQuarter, 1e-6);
        // The out curve is the in curve turned around: at three quarters QUAD must give 1 - 0.0625
        // = 0.9375. The joined curve mirrors itself about its middle in the same way.
        EXPECT_NEAR(family.out(3, 0, 1, 4), 1 - family.inAtQuarter, 1e-6);
        EXPECT_NEAR(family.inOut(1, 0, 1, 4), family.inOutAtQuarter, 1e-6);
        EXPECT_NEAR(family.inOut(3, 0, 1, 4), 1 - family.inOutAtQuarter, 1e-6);
    }
}

TEST(Pool, GivesTheNewestLast) {
    Pool<char> pool;
    for (const char value : {'a', 'b', 'c', 'd'}) pool.push(value);
    std::string popped;
    while (const auto value = pool.pop()) popped += *value;
    // The value pushed last is held back until the end; the others come newest first.
    EXPECT_EQ(popped, "cbad");
}

} // namespace
} // namespace jade
