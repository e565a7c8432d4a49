#pragma once

#include "module/chat/ChatMarkup.h"
#include "module/chat/ChatMsgData.h"
#include "module/chat/RichText.h"

/// Makes the nodes that messages consist of.
namespace jade::ChatMediator {

/// The spans of segment `index` of the template `id`. Only the first call for a segment reads `text`.
const ParseTextData& parseTexts(std::string_view text, std::string_view id, std::size_t index);

RichTextNode createNoramlTextNode(std::string msg, std::string_view color, float fontSize);
RichTextNode createClickTextNode(std::string msg, std::string_view color, float fontSize,
                                 Callback<const ChatEventArg&> clickCb);
RichTextNode createImageNode(std::string imgPath, std::string index, float w, float h, float offsetX,
                             float offsetY);
RichTextNode createAudioButtonNode(int sec, float w, float h, float offsetX, float offsetY,
                                   Callback<const ChatEventArg&> clickCb);

/// These two are in the chat's own font size.
RichTextNode textNode(std::string msg, std::string_view color);
RichTextNode linkNode(std::string msg, std::string_view color, ChatEventArg link);

} // namespace jade::ChatMediator
