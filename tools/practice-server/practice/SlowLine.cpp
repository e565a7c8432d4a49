/*
 * Queues deliveries by due time on the clock; the server's update drains those that are due.
 */
#include "practice/SlowLine.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "practice/Options.h"
#include "practice/Session.h"

namespace jade::practice {

void SlowLine::carry(Session& session, Direction direction, std::function<void()> arrive) {
    // Even with no delay set, a message must queue while others are under way, or it could
    // overtake them.
    if (options_.delay == 0 && options_.jitter == 0 && underWay_.empty()) return arrive();
    const double roundTrip = (options_.delay + options_.jitter * Random::instance().fraction()) / 1000;
    // Each direction takes half: a round trip of 250 ms makes this message due in 0.125 s.
    double due = Clock::instance().realtime() + roundTrip / 2;
    for (auto later = underWay_.upper_bound(due); later != underWay_.end(); ++later)
        if (later->second.session == &session && later->second.direction == direction) due = later->first;
    // Equal times keep their order of insertion, so a message pushed back to an earlier one's time
    // still follows it.
    underWay_.emplace(due, Parcel{session, direction, std::move(arrive)});
}

void SlowLine::deliverDue() {
    while (nextArrival() <= Clock::instance().realtime()) {
        const Parcel parcel = std::move(underWay_.extract(underWay_.begin()).mapped());
        if (parcel.session) parcel.arrive();
    }
}

double SlowLine::nextArrival() const {
    return underWay_.empty() ? std::numeric_limits<double>::infinity() : underWay_.begin()->first;
}

} // namespace jade::practice
