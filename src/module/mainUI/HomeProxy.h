#pragma once

#include "engine/core/Context.h"
#include "module/systemOpen/ControlLock.h"
#include "module/systemOpen/SystemOpenTables.h"

namespace jade {

struct ClosedSystemEntry {
    std::string lockDec; ///< The text of the condition that fails now.
    ControlLock lock;
};

/// What a closed feature is waiting for.
enum class OpenCountdown { Levels = 1, Days };

struct UpcomingSystem {
    std::string id;
    std::int64_t gap = 0;
    OpenCountdown openType = OpenCountdown::Levels;
};

/// Knows which features are still closed, from the first task list after a login until the logout. Outside
/// that time every feature counts as open. One that has opened never closes again.
class HomeProxy : public Singleton<HomeProxy> {
public:
    using ClosedList = std::map<std::string, ClosedSystemEntry, std::less<>>;

    struct Verdict {
        bool isOpen = true;
        std::string lockDec;
    };
    struct Opening {
        ClosedList opened;
        std::optional<std::string> flyIn; ///< The one among them that is celebrated.
    };

    /// True also for an id without a row.
    static bool isOpenSysytem(std::string_view id);
    /// Empty for a feature that is not closed.
    static std::string getLockDec(std::string_view id);
    static RowPtr<SystemOpenRow> getSystemOpenConfig(std::string_view id);
    /// Applies the row's conditions to the hero as it is now.
    static Verdict checkOpen(const SystemOpenRow& row);

    /// False while nobody is logged in, and for an account whose gating is switched off.
    static bool isCheckSystemOpen();
    /// Stores the account's gating switch. `events::openAllSystem` then applies it.
    static void setCheckSystemOpen(bool isOn);

    /// The features that have a button in the function menu.
    static std::vector<std::string> menuSystems();
    /// Whether the feature's button is to be seen. One that is may still be locked.
    static bool isShownOnHud(std::string_view id);

    // For the controller

    /// Does nothing when the list has been read, or there is no role to read it for.
    static void readOpenSystem();
    /// Null before that.
    static ClosedList* getOpenSystem();
    /// Takes the features that have opened out of the list.
    static Opening checkNewSystemOpen();
    /// A feature that is few enough levels away, or else the one whose day comes next.
    static std::optional<UpcomingSystem> isExistSystemOpenNotice();
    static void gameClearData();

private:
    std::optional<ClosedList> closed_;
};

} // namespace jade
