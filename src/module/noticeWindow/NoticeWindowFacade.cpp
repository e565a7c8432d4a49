/*
 * Ties the notice events to NoticeWindowProxy, and turns a list of recommended guilds into an
 * ordinary request to open a window.
 */
#include "module/noticeWindow/NoticeWindowFacade.h"

#include "manager/EventManager.h"
#include "module/noticeWindow/NoticeWindowEvents.h"
#include "module/noticeWindow/NoticeWindowProxy.h"

namespace jade {

namespace {

constexpr auto guildRecommendation = "test_4";

void openNoticeWindow(const std::string& id, std::optional<std::int64_t> num) {
    if (id.empty()) return;
    // The proxy remembers how to destroy one window, so the old one must go before createWindow
    // overwrites that.
    NoticeWindowProxy::clearViewWindow();
    NoticeWindowProxy::createWindow(id, num);
}

void recommendGuilds(const std::vector<std::string>& names) {
    // Stored first, because the event carries no names and createWindow reads them from the proxy.
    NoticeWindowProxy::setGuildData(names);
    EventManager::Notify(events::openNoticeWindow, guildRecommendation, std::nullopt);
}

} // namespace

void NoticeWindowFacade::init() {
    EventManager::AddListener(events::openNoticeWindow, &openNoticeWindow);
    EventManager::AddListener(events::closeNoticeWindow, &NoticeWindowProxy::clearViewWindow);
    EventManager::AddListener(events::S_GuildQuery, &recommendGuilds);
}

} // namespace jade
