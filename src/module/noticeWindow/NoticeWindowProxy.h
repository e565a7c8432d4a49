#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"

#include <optional>

namespace jade {

/// Knows the one notice window that exists, and the guilds that were last recommended.
class NoticeWindowProxy : public Singleton<NoticeWindowProxy> {
public:
    /// Builds, shows and fills the window of this row. A key without a row is logged.
    static void createWindow(const std::string& id, std::optional<std::int64_t> num);
    /// Destroys the window, if there is one.
    static void clearViewWindow() { std::exchange(instance().destroyWindow_, {})(); }

    static const std::vector<std::string>& getGuildData() { return instance().guildNames_; }
    static void setGuildData(std::vector<std::string> names) { instance().guildNames_ = std::move(names); }

private:
    template <class View>
    static View& showWindow();

    Callback<> destroyWindow_;
    std::vector<std::string> guildNames_;
};

} // namespace jade
