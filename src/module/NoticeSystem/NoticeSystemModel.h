#pragma once

#include "engine/core/Context.h"

#include <deque>
#include <optional>
#include <string>

namespace jade {

struct Broadcast;

/// The texts that wait to cross the screen, first in, first out.
class NoticeSystemModel : public Singleton<NoticeSystemModel> {
public:
    NoticeSystemModel();

    /// A quarter of an hour's worth. Beyond it the oldest text gives way.
    static constexpr std::size_t maxWaiting = 90;

    static void serverAddMsg(const std::string& text);
    /// Keeps the broadcast's texts and colours; a notice has no links.
    static void setMessage(const Broadcast& broadcast, std::int64_t onlyId);

    /// Takes the first text.
    static std::optional<std::string> getMsg();
    static std::size_t getListLenght() { return instance().queue_.size(); }
    static void clearList() { instance().queue_.clear(); }

private:
    void enqueue(std::string text);

    std::deque<std::string> queue_;
};

} // namespace jade
