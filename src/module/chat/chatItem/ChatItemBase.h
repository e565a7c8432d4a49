#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"
#include "module/chat/ChatMsgData.h"
#include "module/chat/RichText.h"

namespace jade {

/// One message in a list. Each kind of cell says which nodes its messages consist of; the layout does the
/// rest.
class ChatItemBase : public UIBase {
public:
    static constexpr auto uiPath = "UI/Prefab/Chat/ChatMsgNode";

    void setMaxWidth(float width) { maxWidth_ = width; }
    /// Shows a message, and gives its height. A cell is filled once between two stays in its pool.
    virtual float createItem(const ChatMsgData& data);
    /// Comes before the cell is recycled.
    virtual void clearData() {}
    virtual void returnToPool() = 0;
    /// The lines of the message shown, whose pieces are the cell's children in order; nothing before the cell
    /// is filled.
    const RichTextLines* lines() const;

protected:
    /// Appends what follows the channel's title. It runs once for a message, however many lists show it.
    virtual void parserTemplate(const ChatMsgData& data, RichTextTemplate& nodes) const = 0;

    /// Who speaks, or in a private message who speaks to whom.
    static void insertSpeaker(const ChatSpeech& speech, RichTextTemplate& nodes);
    /// In the colour of what is said in the channel. An empty text adds nothing.
    static void addMsgNode(std::string text, ChatChannel channel, RichTextTemplate& nodes);

    static constexpr auto says = "说:";

private:
    float maxWidth_ = 0;
    std::optional<ChatMsgId> shown_;
};

} // namespace jade
