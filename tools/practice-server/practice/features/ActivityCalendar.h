#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// The activities of the day: which are open by the time of day, how often each role has done them, and the
/// chests that its activity points open.
class ActivityCalendar : public Feature<ActivityCalendar> {
public:
    ActivityCalendar();

    /// The role has done the activity once more, which counts for its points until its times are reached.
    static void done(Role& role, const std::string& activityId);
    /// When the session of the activity that runs at that moment closes, by its hours in the table; none
    /// outside them, or for an activity without hours.
    static std::optional<std::int64_t> closingOf(const std::string& activityId, std::int64_t moment);

private:
    void sendList(Role& role) const;
    void takeChest(Role& role, const request::activityMgrTakeActiveReward& request);
    void onTick();

    int lastMinute_ = -1;
};

} // namespace jade::practice
