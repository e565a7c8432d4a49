/*
 * Holds notice texts between their arrival and their turn on screen. Both entry points reduce
 * their input to one string and enqueue it; the banner pulls texts out through getMsg at its own
 * pace.
 */
#include "module/NoticeSystem/NoticeSystemModel.h"

#include "engine/core/Census.h"
#include "engine/core/Log.h"
#include "engine/text/Markup.h"
#include "manager/EventManager.h"
#include "module/NoticeSystem/NoticeSystemEvents.h"
#include "module/chat/BroadcastBinding.h"
#include "utils/Text.h"

namespace jade {

NoticeSystemModel::NoticeSystemModel() {
    Census::track(this, "NoticeSystemModel.queue", queue_);
}

void NoticeSystemModel::serverAddMsg(const std::string& text) {
    if (text.empty()) return Log::warning("服务端推送跑马灯信息错误:{}", text);
    instance().enqueue(text);
}

void NoticeSystemModel::setMessage(const Broadcast& broadcast, std::int64_t onlyId) {
    std::string text;
    for (const RichTextNode& node : bindBroadcast(broadcast, onlyId))
        text += colored(literal(node.text), node.color);
    instance().enqueue(std::move(text));
}

std::optional<std::string> NoticeSystemModel::getMsg() {
    std::deque<std::string>& queue = instance().queue_;
    if (queue.empty()) return std::nullopt;
    std::string first = std::move(queue.front());
    queue.pop_front();
    return first;
}

void NoticeSystemModel::enqueue(std::string text) {
    // Dropping the front before the push keeps the size within the cap: with 90 waiting, the
    // oldest goes and the new text is the 90th.
    if (queue_.size() == maxWaiting) queue_.pop_front();
    queue_.push_back(std::move(text));
    // Raised after the push, so that a listener that pulls at once finds the text.
    EventManager::Notify(events::showNotice);
}

} // namespace jade
