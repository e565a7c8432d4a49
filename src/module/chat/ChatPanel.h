#pragma once

#include "component/Window.h"
#include "module/chat/ChatChannel.h"

#include <optional>

namespace jade {

class ChatBagPanel;
class ChatMsgPanel;
class InputField;
struct Pointer;

/// The chat window: a tab and a list for each channel, and below them the row for writing.
class ChatPanel : public Window<ChatPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Chat/ChatPanel";

    /// Selects a tab, if it is one that other features may open.
    void viewTargetChannel(ChatChannel channel);
    /// Shows, on the private tab, whom the hero is writing to.
    void showPrivateTips();
    void gameClearData();

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void buildLists();
    void bindControls();
    void turnOnTab(ChatChannel channel);
    void onTab(ChatChannel channel, bool isOn);
    void gateInput();
    ChatMsgPanel& listOf(ChatChannel channel) const;

    void onSend();
    void onVoiceDown(const Pointer& touch);
    void onAction();
    void onOpenEmoji();
    void onEmoji(const std::string& code);
    void onOpenBag();
    void onSharePosition();
    void onSetup();
    void showEmojiPanel(bool show);
    void closeChatBag();

    std::array<Ref<ChatMsgPanel>, MsgPanelType.size()> lists_;
    std::optional<ChatChannel> current_;
    bool isOpen_ = false;
    Ref<ChatBagPanel> chatBag_; ///< Built on first use.
    Ref<InputField> input_;
    Ref<Node> actionMenu_;
    Ref<Node> closeArea_; ///< Lies behind the emoticons and the picker, and closes them.
};

} // namespace jade
