#pragma once

#include "store/StrengthenManager.h"
#include "utils/Table.h"

namespace jade {

enum class NoticeWindowType { Normal = 1, Guild, VipOver };

struct NoticeWindowData {
    std::string title;
    std::string content; ///< In a normal notice, a format that takes the opener's number.
    std::string buttonContent;
    /// Where the button leads.
    std::string openModule;
    int tab = 0;
    ROW_FIELDS(title, content, buttonContent, openModule, tab)
};

struct NoticeWindowRow {
    NoticeWindowType type = NoticeWindowType::Normal;
    NoticeWindowData data;
    ROW_FIELDS(type, data)
};

/// One way to get on with a task.
struct TaskHintRow {
    /// Not the numbers of `StrengthenManager::OpenType`.
    enum class OpenType { Feature = 1, Npc = 2 };

    int taskType = 0; ///< The order type of the tasks that it helps with.
    int index = 0;    ///< Its place in their list.
    std::string name;
    int openLv = 0;
    OpenType openType = OpenType::Feature;
    OpenData openData;
    ROW_FIELDS(taskType, index, name, openLv, openType, openData)
};

namespace excel {
inline constexpr Table<std::string, NoticeWindowRow> NoticeWindow{"NoticeWindow"};
inline constexpr Table<int, TaskHintRow> TaskHint{"TaskHint"};
} // namespace excel

} // namespace jade
