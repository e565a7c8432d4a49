#pragma once

#include "component/UIBase.h"
#include "module/chat/ChatChannel.h"

namespace jade {

class ChatCellList;

/// One channel's list in the chat window. It builds nothing while it is hidden, and while it is shown lets
/// new messages in one at a time.
class ChatMsgPanel : public Cell<ChatMsgPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Chat/ChatMsgPanel";

    void onInit(ChatChannel channelId);
    /// Shows the list, with all that came while it was hidden.
    void recovery();
    void hide();
    void gameClearData();

private:
    void viewNewMsg();
    void drip();

    ChatChannel channel_ = ChatChannel::assemble;
    Ref<ChatCellList> cells_;
};

} // namespace jade
