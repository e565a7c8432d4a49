#pragma once

#include "engine/nodes/Component.h"

#include <deque>

namespace jade {

class ChatItemBase;
struct ChatMsgData;

/// Fills the scroll view on its node with the latest messages, oldest first, and keeps the newest in view. It
/// shows whole lines only: one that an edge of the view would cut is hidden. A list that is never scrolled by
/// hand may show whole messages only, too: then the older messages that an edge cuts are hidden entirely, so
/// no line shows without the sender that heads its message; the newest always shows what fits.
class ChatCellList final : public Component {
public:
    static constexpr bool copiedWithNode = false;
    /// The same in every list, which lets them share a message's lines.
    static constexpr float cellWidth = 430;

    enum class Shows { wholeLines, wholeMessages };

    explicit ChatCellList(std::size_t capacity, Shows shows = Shows::wholeLines)
        : capacity_(capacity), shows_(shows) {}

    /// The list cannot be scrolled while messages are coming in; it jumps to its end once they pause.
    void add(const ChatMsgData& data);
    void clear();
    void scrollBottom();
    void scrollBottomIn(double seconds);

private:
    void attached() override;
    void hideCutLines();
    void dropOldest();
    void showWhetherEmpty();

    std::size_t capacity_;
    Shows shows_;
    std::deque<Ref<ChatItemBase>> itemList_;
};

} // namespace jade
