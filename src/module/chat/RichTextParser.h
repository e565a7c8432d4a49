#pragma once

#include "manager/PoolManager.h"
#include "module/chat/ChatMsgData.h"
#include "module/chat/RichText.h"

namespace jade {

class ChatItemBase;

inline constexpr PoolType<Node> TYPE_CHAT_COM_NORMAL_TEXT{"TYPE_CHAT_COM_NORMAL_TEXT"};
inline constexpr PoolType<Node> TYPE_CHAT_COM_CLICK_TEXT{"TYPE_CHAT_COM_CLICK_TEXT"};
inline constexpr PoolType<Node> TYPE_CHAT_COM_IMAGE{"TYPE_CHAT_COM_IMAGE"};
inline constexpr PoolType<Node> TYPE_CHAT_COM_AUDIO_BUTTON{"TYPE_CHAT_COM_AUDIO_BUTTON"};

/// Puts a message on the screen, as pooled pieces under its cell.
namespace RichTextParser {

/// Starts to listen for cells that lists are done with.
void init();

/// Builds the pieces and gives their height. A message is measured only the first time: its lines are kept
/// under its id, so every call for it must pass the same nodes, width and spacing.
float parserText(Node& parentNode, float lineSpaceY, float maxW, const RichTextTemplate& nodes,
                 ChatMsgId onlyId);

/// Returns the cell's pieces, and then the cell, to their pools.
void recycleRichText(ChatItemBase* item);

} // namespace RichTextParser
} // namespace jade
