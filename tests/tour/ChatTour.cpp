/*
 * Fills the chat by console and visits the scrolling notice, the small chat in both sizes, and the
 * full window with its emoticons and bag picker. The small chat is the way into the full window,
 * so it comes first.
 */
#include "tour/Tour.h"

namespace jade {
namespace {

const std::string mini = "mainUILayer/miniChatPanel(Clone)/miniChatNode";
const std::string window = "uiLayer/ChatPanel(Clone)", row = window + "/SendPanel/actionNode";

TEST_F(Tour, Chat) {
    console("lv 72");
    console("item item_Back 3");
    console("chatter");
    wait(2.5); // The features that have opened are celebrated, which raises the menu.
    click("mainUILayer/MainUI(Clone)/expBar/hpMp");
    wait(1);
    // The notice goes by on its own, so it is visited before the small chat, which stays.
    visitNow("scrolling-notice", "topLayer/NoticeSystemPanel(Clone)");
    visit("mini-chat", mini);
    click(mini + "/switch");
    wait(0.4);
    visit("mini-chat-unfolded", mini);

    click(mini + "/ChatMsgPanel/Viewport");
    type(row + "/SendInputField", "有人一起打BOSS吗<001>");
    click(row + "/send");
    wait(0.5);
    click(row + "/action");
    visit("chat", window);
    click(row + "/actionBg/emoji");
    visit("chat-emoticons", window + "/EmojiPanel");
    click(window + "/EmojiPanel/005");

    const std::string picker = window + "/ChatBagPanel(Clone)";
    // The emoticon and bag buttons both sit in the menu that action brings up, so it is clicked
    // again for the bag.
    click(row + "/action");
    click(row + "/actionBg/bag");
    click(picker + "/bag");
    wait(0.5);
    visit("chat-picker", picker);
}

} // namespace
} // namespace jade
