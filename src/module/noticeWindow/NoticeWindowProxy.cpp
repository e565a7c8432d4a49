/*
 * Picks the window class by the type in the notice's row, shows it and hands it its content. The
 * opener's number reaches only the normal kind.
 */
#include "module/noticeWindow/NoticeWindowProxy.h"

#include "engine/core/Log.h"
#include "module/noticeWindow/NoticeWindowTables.h"
#include "module/noticeWindow/windows/GuildWindow.h"
#include "module/noticeWindow/windows/NormalWindow.h"
#include "module/noticeWindow/windows/VipOverWindow.h"

namespace jade {

template <class View>
View& NoticeWindowProxy::showWindow() {
    // Keeps the window's type inside a callback, so that clearViewWindow can destroy it without
    // knowing which class it is.
    instance().destroyWindow_ = [] { View::destroy(); };
    View& window = View::instance();
    window.show();
    return window;
}

void NoticeWindowProxy::createWindow(const std::string& id, std::optional<std::int64_t> num) {
    const auto row = excel::NoticeWindow.find(id);
    if (!row) return Log::error("未配置的特殊窗口id:{}", id);
    switch (row->type) {
    case NoticeWindowType::Normal: return showWindow<NormalWindow>().viewWindow(row->data, num);
    case NoticeWindowType::Guild: return showWindow<GuildWindow>().viewWindow(getGuildData());
    case NoticeWindowType::VipOver: return showWindow<VipOverWindow>().viewWindow(row->data);
    }
    // Reached when the table holds a number outside the enum, since each case above returns.
    Log::error("the notice window {} is of no known type", id);
}

} // namespace jade
