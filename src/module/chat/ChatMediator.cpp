/*
 * Builds the nodes of which messages consist and keeps parsed template segments for reuse. The
 * general makers take a size or a click handler from the caller; textNode and linkNode add the
 * chat's font size, and linkNode also the handler that follows links. Parsed segments are held by
 * ChatProxy, not here.
 */
#include "module/chat/ChatMediator.h"

#include "module/chat/ChatProxy.h"

namespace jade::ChatMediator {

// The cache is keyed by id and index alone, so a different text under the same pair still gives
// the first result. The reference returned points to what ChatProxy hands out, not to a local
// copy.
const ParseTextData& parseTexts(std::string_view text, std::string_view id, std::size_t index) {
    const ParseTextData* known = ChatProxy::getParseTextData(id, index);
    return known ? *known : ChatProxy::addParseTextData(id, index, parseChatMarkup(text));
}

RichTextNode createNoramlTextNode(std::string msg, std::string_view color, float fontSize) {
    return {.text = std::move(msg), .color = std::string(color), .fontSize = fontSize};
}

// Starts from a plain node, so that a change to how those are made reaches clickable ones too.
RichTextNode createClickTextNode(std::string msg, std::string_view color, float fontSize,
                                 Callback<const ChatEventArg&> clickCb) {
    RichTextNode node = createNoramlTextNode(std::move(msg), color, fontSize);
    node.type = RichTextType::clickText;
    node.clickCb = std::move(clickCb);
    return node;
}

RichTextNode createImageNode(std::string imgPath, std::string index, float w, float h, float offsetX,
                             float offsetY) {
    // Images get no click handler, unlike audio buttons.
    return {.type = RichTextType::image,
            .imgPath = std::move(imgPath),
            .assetIndex = std::move(index),
            .width = w,
            .height = h,
            .offsetX = offsetX,
            .offsetY = offsetY};
}

RichTextNode createAudioButtonNode(int sec, float w, float h, float offsetX, float offsetY,
                                   Callback<const ChatEventArg&> clickCb) {
    return {.type = RichTextType::audioButton,
            .clickCb = std::move(clickCb),
            .width = w,
            .height = h,
            .offsetX = offsetX,
            .offsetY = offsetY,
            .sec = sec};
}

RichTextNode textNode(std::string msg, std::string_view color) {
    return createNoramlTextNode(std::move(msg), color, ChatProxy::getChatFontSize());
}

RichTextNode linkNode(std::string msg, std::string_view color, ChatEventArg link) {
    RichTextNode node =
        createClickTextNode(std::move(msg), color, ChatProxy::getChatFontSize(), &ChatEvent::clickChatEvent);
    // The link travels with the node, because the handler is one shared function that learns its
    // target only from its argument.
    node.arg = std::move(link);
    return node;
}

} // namespace jade::ChatMediator
