#pragma once

#include "engine/core/Context.h"
#include "module/achievement/AchieveTables.h"
#include "wire/ServerMessages.h"

#include <map>
#include <optional>

namespace jade {

using server::AchieveState;

/// An achievement tab: its name and its achievements, by id.
struct AchieveTab {
    int tab = 0;
    std::string name;
    std::map<int, RowPtr<AchieveRow>> list;
};

/// The player's achievements: the tabs from the table, the server's states and the achievement score that
/// raises the medal. A logout forgets them all.
class AchieveManager : public Singleton<AchieveManager> {
public:
    AchieveManager();

    static constexpr int STATE_FINISH = -1;   ///< The reward waits.
    static constexpr int STATE_RECEIVED = -2; ///< The reward has been taken.

    using States = std::map<std::int64_t, AchieveState>;

    /// Built from the table on the first call after start or a logout.
    static const std::map<int, AchieveTab>& getAchieveList();
    /// Null before the first full list of a login.
    static const States* getServerAchieveList() { return instance().isHeld_ ? &instance().states_ : nullptr; }
    /// An id that the table lacks is logged and left out.
    static void setServerAchieveList(const std::vector<AchieveState>& list);
    /// Merges changes into the states held; before the first full list they are dropped.
    static void updateServerAchieveList(const std::vector<AchieveState>& list);
    /// Redraws the window if it is shown.
    static void updateAchievementPanel();
    static void setAchieveScore(std::int64_t score);
    static std::int64_t nowScore() { return instance().nowScore_; }
    /// The state held for an achievement; 0 when none is.
    static std::int64_t getItemStateById(std::int64_t id);
    /// Whether the achievement is listed: finished or taken, or its premise is.
    static bool isShowItemByPremise(std::int64_t id);
    /// Whether a tab holds a reward to take.
    static bool isReceiveByTab(int tab);
    static void cleanUp();

private:
    void take(const std::vector<AchieveState>& list);

    std::map<int, AchieveTab> tabs_; ///< Empty until asked for.
    States states_;
    bool isHeld_ = false;
    std::int64_t nowScore_ = 0;
};

} // namespace jade
