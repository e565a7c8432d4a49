/*
 * Puts arbitrary text through the chat markup parser, then stores it as a player's message and as
 * a system message and lays each of the two out in a cell. Every message added is shown before the
 * next one is stored. The client is started for the first input and lives on through the later
 * ones.
 */
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "harness/HeadlessClient.h"
#include "module/chat/ChatCellList.h"
#include "module/chat/ChatProxy.h"
#include "module/chat/RichTextParser.h"
#include "module/chat/chatItem/ChatItemBase.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace jade;

namespace {

// Markup may shorten a text but never lengthen it, and a text without the literal colour tag may
// not lose a byte: "ab" has to give spans of 2 bytes in all.
void checkMarkup(const std::string& text) {
    std::size_t length = 0;
    for (const MarkupSpan& span : parseChatMarkup(text).data) length += span.str.size();
    ensure(length <= text.size(), "the markup made text up");
    ensure(length == text.size() || text.find("<color>") != std::string::npos, "plain text was lost");
}

void showStoredMessage() {
    const ChatMsgPtr message = ChatProxy::nextMiniMsg();
    ChatItemBase& cell = ChatProxy::createMsgItem(message->msgType);
    cell.setMaxWidth(ChatCellList::cellWidth);
    cell.createItem(*message);
    // One unit of overrun is allowed: a piece at x 10 may be at most cellWidth - 9 wide.
    for (const RichTextLine& line : *ChatProxy::getTextData(message->onlyId))
        for (const RichTextPiece& piece : line.createData)
            ensure(piece.x + piece.w <= ChatCellList::cellWidth + 1, "a piece sticks out of its cell");
    RichTextParser::recycleRichText(&cell);
}

} // namespace

/// The input is three texts. They serve as markup, as a player's message, and as a broadcast's arguments and
/// links.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static HeadlessClient client;
    [[maybe_unused]] static const bool started = (client.start(), true);
    FuzzedDataProvider input(data, size);
    // The range drawn from is inclusive, hence the minus one, and it needs at least one row in the
    // table.
    const auto templates = excel::Lang.size();
    const auto key =
        std::ranges::next(excel::Lang.begin(), input.ConsumeIntegralInRange<std::size_t>(0, templates - 1));
    // The remaining bytes must be taken last, as nothing is left for a later read.
    const std::string name = input.ConsumeRandomLengthString(), links = input.ConsumeRandomLengthString();
    const std::string text = input.ConsumeRemainingBytesAsString();

    checkMarkup(text);
    ChatProxy::addChatMsgPool({.sender = {.name = name}, .msg = text});
    showStoredMessage();
    ChatProxy::addChatSystemPool(ChatChannel::system, {(*key).key, name, links}, ChatProxy::getOnlyId());
    showStoredMessage();
    return 0;
}
