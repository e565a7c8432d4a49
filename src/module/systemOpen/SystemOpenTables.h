#pragma once

#include "utils/Table.h"

namespace jade {

enum class OpenSystemType { skill = 1, fuben, system };
/// Where a feature's button sits on the main screen. Without one, its control lies in a window.
enum class MenuModule { None, ActivityBar, FunctionMenu };
/// How a feature is announced before it opens.
enum class OpenNoticeType { None, Short, Picture };

/// A feature, and what opens it.
struct SystemOpenRow {
    std::string title;
    std::string icon;
    OpenSystemType type = OpenSystemType::system;

    int openLv = 1;
    int openServerDay = 0;
    /// The main task that must be behind the hero; empty for none.
    std::string openTask;
    /// The states in which that task is as good as done. Without the list, the task is no condition.
    std::optional<std::vector<int>> taskState;
    /// What the locked control says while the level, the day or the task is wanting.
    std::string lockDec, serverDayLockDec, taskLockDec;
    /// Paths from the canvas: the control that is locked, and where the icon flies if not to that.
    std::string selfCom, targetCom;
    bool isShowOpen = false; ///< Its opening is celebrated.

    MenuModule menuModule = MenuModule::None;
    int menuLayer = 1;
    std::string btnName;   ///< The name of its node in the activity bar.
    int Astrict = 0;       ///< 1 hides the button below `openLv`.
    int foreverOpen = 0;   ///< 1 keeps the button in the collapsed bar.
    int serverControl = 0; ///< 1 leaves it to the server whether the button shows.

    OpenNoticeType noticeType = OpenNoticeType::None;
    int gapLv = 0; ///< How many levels ahead it is announced.
    std::string systemDec;
    /// The pictures of the large notice. Only the last is a whole path.
    std::string systemNameIcon, systemDecIcon, viewIcon;
    std::string systemNotice, prefabPath;

    ROW_FIELDS(title, icon, type, openLv, openServerDay, openTask, taskState, lockDec, serverDayLockDec,
               taskLockDec, selfCom, targetCom, isShowOpen, menuModule, menuLayer, btnName, Astrict,
               foreverOpen, serverControl, noticeType, gapLv, systemDec, systemNameIcon, systemDecIcon,
               viewIcon, systemNotice, prefabPath)

    std::string iconPath() const { return "UI/MainUIIcon/" + icon; }
};

namespace excel {
inline constexpr Table<std::string, SystemOpenRow> systemOpen{"systemOpen"};
}

} // namespace jade
