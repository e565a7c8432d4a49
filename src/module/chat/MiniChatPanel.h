#pragma once

#include "component/Window.h"
#include "module/chat/ChatChannel.h"

namespace jade {

class ChatCellList;
struct Pointer;

/// The box on the main screen with the last three messages of all channels, one new one a second. Folded, it
/// shows one voice button, which records; unfolded it shows all three, and a press chooses that one.
class MiniChatPanel : public Window<MiniChatPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Chat/miniChatPanel";
    static constexpr auto shownOn = UILayer::mainUILayer;

    void gameClearData();

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void viewNewMsg();
    void timeAction();

    void switchClick(bool unfold);
    void changSizeCb(float from, float to, float rate);
    void immeRecoverNormal();
    void onOpenChatClick();

    Node& voiceButton(ChatChannel channel) const;
    void onVoiceDown(ChatChannel channel, const Pointer& touch);
    void recordAudio(ChatChannel channel, const Pointer& touch);

    Ref<Node> frame_;
    Ref<ChatCellList> cells_;
    float baseY_ = 0; ///< The folded height.
    bool recordState_ = true;
};

} // namespace jade
