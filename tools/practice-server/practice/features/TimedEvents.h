#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// The timed events, open in the hours of their sessions or when the console opens them, and what they share:
/// their maps, the made-up players who stand in their rankings, and a beat of one second. An event that the
/// console opens in its hours closes with them, so that the time left in its windows ends when its entry
/// says; one that it opens outside them lasts as long as they do, and one without hours 20 minutes. Once the
/// console has ended them all, the hours open none before its next session.
class TimedEvents : public Feature<TimedEvents> {
public:
    TimedEvents();

    /// Whether the activity has begun and not yet ended.
    static bool isOpen(const std::string& key);
    /// Until it opens, or until it ends once open; 0 when it is neither.
    static std::int64_t secondsLeft(const std::string& key);
    /// Since it opened; 0 before, or when it was not announced.
    static std::int64_t secondsOpen(const std::string& key);
    /// For an event of two sessions: the one that is open, or else the first.
    static std::string sessionOf(const std::string& first, const std::string& second) {
        return isOpen(second) ? second : first;
    }
    /// The players on the map, real ones only.
    static std::vector<Role*> on(int mapId);
    /// Made-up names for the rankings, always the same ones.
    static std::span<const std::string_view> standIns();
    struct Ranked {
        std::string name;
        std::int64_t score = 0;
        Role* role = nullptr; ///< Null for a made-up player.
    };
    /// The players on the map and the made-up ones, best first, by the points of each.
    static std::vector<Ranked> ranking(int mapId, const std::function<std::int64_t(Role&)>& pointsOf,
                                       const std::function<std::int64_t(std::size_t)>& standInPoints);

    /// Refuses unless the activity is open; then puts the role on the activity's map.
    static void enter(Role& role, const std::string& key);

private:
    struct Opening {
        std::int64_t opens = 0, closes = 0; ///< Unix seconds.
    };
    /// The opening that holds now or is yet to come, announced or by the hours.
    static std::optional<Opening> openingOf(const std::string& key);

    std::map<std::string, Opening> openings_;
    std::int64_t endedAt_ = std::numeric_limits<std::int64_t>::min();
};

/// Once a second, for each feature that listens.
struct EventSecond {
    std::int64_t now;
};

} // namespace jade::practice
