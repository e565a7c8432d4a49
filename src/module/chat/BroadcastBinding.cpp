/*
 * Turns a broadcast and its row of the language table into text and link nodes, segment by
 * segment. Two cursors run through the whole template: one in the comma-separated arguments, which
 * moves on with each placeholder filled, and one in the event list. Neither is reset between
 * segments, so the order of the segments decides which argument and which event entry each one
 * gets. ChatMediator parses the markup and makes the nodes, while colours come from the chat skin,
 * the markup or, for items, from BagManager.
 */
#include "module/chat/BroadcastBinding.h"

#include "engine/core/Log.h"
#include "module/chat/ChatMediator.h"
#include "module/chat/ChatProxy.h"
#include "store/BagManager.h"
#include "utils/CoreTables.h"
#include "utils/Text.h"

#include <fmt/ranges.h>

namespace jade {
namespace {

// A value that is not text, nil included, becomes an empty string instead of an error.
std::string textOf(const Literal& value) {
    return value.isText() ? value.text() : std::string();
}

// The item's id is read from "id", or from "itemId" when that is nil. Without an item table there
// is no item, and the spans then keep their markup colours.
std::optional<GridSlotData> itemIn(const Literal& entry) {
    const Literal& item = entry["itemData"];
    if (!item.isTable()) return std::nullopt;
    return GridSlotData{.id = textOf(item["id"].isNil() ? item["itemId"] : item["id"])};
}

// A skin key wins over a literal colour; a plain span gets the system default.
std::string colorOf(const MarkupSpan& span) {
    if (span.cid) return ChatProxy::getChatTemplateColor(*span.cid);
    return span.color ? *span.color : ChatProxy::getSysDefaultColor();
}

/// Walks a template's segments, with one cursor in the arguments and one in the event list.
class Binder {
public:
    Binder(const Broadcast& broadcast, ChatMsgId onlyId)
        : key_(broadcast.tip_id), eventData_(ChatProxy::addEventData(onlyId, broadcast.args_tbl)) {
        // Without this check the result would depend on what split makes of an empty string; so
        // there are surely no arguments then.
        if (!broadcast.args_str.empty()) args_ = split(broadcast.args_str, ",");
    }

    // Callable only on a temporary, because it moves the nodes out and leaves both cursors used
    // up.
    RichTextTemplate run(const LangRow& row) && {
        for (std::size_t index = 0; index < row.str.size(); ++index) {
            const LangSegment& segment = row.str[index];
            segment.event == "dynamicItem" ? addItemNames(segment) : addSpans(segment, index);
        }
        return std::move(nodes_);
    }

private:
    // Here one event entry is a whole list of item ids, and each becomes a link of its own with
    // the item's name and colour. The segment's text is not used. A nil entry adds nothing and
    // leaves the cursor where it is.
    void addItemNames(const LangSegment& segment) {
        const Literal& ids = eventData_[eventDataIndex_];
        if (ids.isNil()) return;
        ++eventDataIndex_;
        for (bool isFirst = true; const Literal::Entry& entry : ids.elements()) {
            if (!std::exchange(isFirst, false))
                nodes_.push_back(ChatMediator::textNode(",", ChatProxy::getSysDefaultColor()));
            const std::string id = textOf(entry.value);
            const auto item = BagManager::getItemDataById(id);
            add(segment, item ? item->name : std::string(unknownItemName), BagManager::getItemColor(id).hex,
                {.event = "viewEquip", .itemData = GridSlotData{.id = id}});
        }
    }

    void addSpans(const LangSegment& segment, std::size_t index) {
        const ParseTextData& parsed = ChatMediator::parseTexts(segment.text, key_, index);
        // A segment is filled completely or not at all. With 3 arguments, 2 of them used, a
        // segment with two placeholders needs 2 + 2 = 4 and stays raw; the cursor remains at 2, so
        // a later segment with one placeholder can still take the last argument.
        const bool canFill = msgArgIndex_ + parsed.rt <= args_.size();
        if (!canFill)
            Log::warning("格式化参数数量异常,[id:{}] [服务器发送数量:{}] [当前处理字符串:{}]", key_,
                         args_.size(), segment.text);

        // Taken once, before the loop, so that all spans of the segment share one event entry.
        const ChatEventArg link = takeLink(segment);
        for (const MarkupSpan& span : parsed.data) {
            const std::string color =
                link.itemData ? std::string(BagManager::getItemColor(link.itemData->id).hex) : colorOf(span);
            add(segment, canFill ? fill(span.str) : span.str, color, link);
        }
    }

    ChatEventArg takeLink(const LangSegment& segment) {
        ChatEventArg link{.event = segment.event, .clientEventData = segment.eventData};
        // An "openModule" link is described by the template alone. Taking an entry for it would
        // shift those of the links after it.
        if (!segment.event.empty() && segment.event != "openModule")
            link.eventData = eventData_[eventDataIndex_++];
        if (segment.event == "viewEquip") link.itemData = itemIn(link.eventData);
        return link;
    }

    std::string fill(std::string_view text) {
        std::string filled;
        // The search goes on behind each placeholder in the template's text only, so a "%s" inside
        // an argument is not filled in turn. The check in addSpans guarantees that at() finds an
        // argument.
        for (std::size_t at; (at = text.find(markupPlaceholder)) != std::string_view::npos;) {
            filled.append(text.substr(0, at)).append(args_.at(msgArgIndex_++));
            text.remove_prefix(at + markupPlaceholder.size());
        }
        return filled.append(text);
    }

    void add(const LangSegment& segment, std::string text, std::string_view color, const ChatEventArg& link) {
        RichTextNode node = link.event.empty() ? ChatMediator::textNode(std::move(text), color)
                                               : ChatMediator::linkNode(std::move(text), color, link);
        // The segment's own type replaces the one that the node was made with.
        node.type =
            segment.type == LangSegment::Type::Link ? RichTextType::clickText : RichTextType::noramlText;
        node.line = segment.line.has_value();
        nodes_.push_back(std::move(node));
    }

    // Only a reference, so the broadcast must outlive the binder.
    const std::string& key_;
    const Literal eventData_;
    std::vector<std::string> args_;
    std::size_t msgArgIndex_ = 0;
    // Entries are counted from 1.
    std::int64_t eventDataIndex_ = 1;
    RichTextTemplate nodes_;
};

} // namespace

std::string broadcastArguments(std::initializer_list<std::string_view> values) {
    std::vector<std::string> safe;
    for (const std::string_view value : values) safe.push_back(replaceAll(value, ",", "，"));
    return fmt::to_string(fmt::join(safe, ","));
}

RichTextTemplate bindBroadcast(const Broadcast& broadcast, ChatMsgId onlyId) {
    // Without a row no Binder is made, so the event data is not registered under onlyId either.
    const auto row = excel::Lang.findOrLog(broadcast.tip_id);
    return row ? Binder(broadcast, onlyId).run(*row) : RichTextTemplate();
}

} // namespace jade
