#include "component/UISprite.h"
#include "engine/audio/AudioOutput.h"
#include "engine/voice/YmChat.h"
#include "manager/AudioManager.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/chatVoice/VoiceEvents.h"
#include "module/chat/chatVoice/YmCustomMessage.h"
#include "store/SystemSetManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

// Both end in a slash, so child paths are appended directly.
const std::string window = "uiLayer/ChatPanel(Clone)/";
const std::string overlay = "topLayer/RecordAudioPanel(Clone)/";

/// Notes what it is asked, and leaves the answers to the test.
class ScriptedYmChat : public YmChat {
public:
    void YmInit(const std::string&, const std::string&) override {}
    void YmLoginChat(const std::string&, const std::string&) override { calls.push_back("login"); }
    void YmEnterRoom(const std::string&) override { calls.push_back("room"); }
    void YmLogout() override { calls.push_back("logout"); }
    void YmSetVolume(float) override {}
    void YmReadySendAudioMsg(const std::string&, ChatType) override { calls.push_back("record"); }
    int YmBeginSendAudioMsg(const std::string&) override {
        calls.push_back("send");
        return 0;
    }
    void YmCancleAudioMessage() override { calls.push_back("cancel"); }
    // Returns 1 for the id "refused" and 0 for others. That gives two kinds of failure: a download
    // turned down at once, and one accepted here whose failure arrives later through downAudioCb.
    int YmDownloadAudioFile(const std::string& id, const std::string&) override {
        calls.push_back("download " + id);
        return id == "refused";
    }
    void YmStartPlayAudio(const std::string& path) override { calls.push_back("play " + path); }
    void YmStopPlayAudio() override {}

    std::vector<std::string> calls;
};

class Voice : public InWorld {
protected:
    Voice() { newcomer.role.lv = 80; }

    void SetUp() override {
        InWorld::SetUp();
        wait(1.1);
        EventManager::Notify(events::openChatPanel);
        // isDucked takes silence for ducking, so it needs music running first.
        AudioManager::playBackgroundMusic("Audio/1");
        component.loginCb(0, "account");
        component.enterRoomCb(0, "room");
        // Reading the log also empties it, so the tests' own expectations start after the login.
        ASSERT_THAT(calls(), ElementsAre("login", "room"));
        frame();
        button = centerOf(window + "SendPanel/actionNode/voice");
    }

    // Hands over the log and leaves it empty: each expectation covers the calls since the previous
    // one.
    std::vector<std::string> calls() { return std::exchange(component.calls, {}); }
    static bool isDucked() { return AudioOutput::instance().audible().empty(); }
    // The ready callback has to come between the press and the wait, since the test plays the
    // service's part. Its id "own" returns later as the requestID of the finished message.
    void hold(double seconds) {
        press(button);
        component.readySendAudioCb(0, "own");
        wait(seconds);
    }
    void hear(const std::string& id, VoiceSendData from = {}) {
        from.sendName = "乙";
        component.recvMsgCb(id, "", YmCustomMessage::Write(from), 2);
    }
    bool showsPlaying() { return !node(window).getComponentsInChildren<UISprite>().empty(); }

    // Put into the context while the fixture is constructed, thus before SetUp opens the chat
    // panel.
    ScriptedYmChat& component = context().emplace<YmChat, ScriptedYmChat>();
    Vec2 button{0};
};

TEST_F(Voice, AHoldIsSentUnlessItIsShortOrDraggedAway) {
    press(button);
    release(button);
    // The service gets ready after the finger has left. The overlay must stay closed, and this
    // attempt accounts for the first "record", "cancel" pair in the log.
    component.readySendAudioCb(0, "late");
    EXPECT_FALSE(shown(overlay));
    hold(0.5);
    EXPECT_TRUE(isDucked());
    release(button);
    EXPECT_FALSE(isDucked());
    EXPECT_THAT(toasts(), Contains("说话时间太短,请重新尝试~"));

    hold(2);
    // 201 above the button is far enough to cancel, while 199, tried further down, is back within
    // reach and the recording goes on.
    move(button + Vec2(0, 201));
    EXPECT_THAT(texts(overlay), Contains("取消录音"));
    release(button + Vec2(0, 201));
    EXPECT_THAT(calls(), ElementsAre("record", "cancel", "record", "cancel", "record", "cancel"));

    hold(2);
    move(button + Vec2(0, 201));
    move(button + Vec2(0, 199));
    // A second touch on the button must not end the first one's hold.
    press(button, 1);
    release(button, 1);
    // Held for 2 + 18 = 20 seconds, the countdown reads 1. One second more closes the overlay with
    // the finger still down, and the release after it adds no second "send" to the log.
    wait(18);
    EXPECT_EQ(text(overlay + "recordTrumpetBg/sec"), "1\"");
    wait(1);
    EXPECT_FALSE(shown(overlay));
    release(button);
    component.beginSendAudioCb(
        {.requestID = "own", .strText = "你好", .duration = 20, .strAudioPath = "own.wav"});
    wait(0.3);
    EXPECT_THAT(texts(window), testing::IsSupersetOf({"20\"", "你好"}));
    // One's own message plays from the path the callback gave, so the log holds no download.
    click(window + "**/ChatAudioButton(Clone)");
    EXPECT_THAT(calls(), ElementsAre("record", "send", "play own.wav"));
}

TEST_F(Voice, TheRecordingStandsWithinTheChatWindow) {
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        // The button is measured again for each width, because its place depends on the layout.
        button = centerOf(window + "SendPanel/actionNode/voice");
        hold(1.5);
        const Rect recording = node("topLayer/RecordAudioPanel(Clone)").worldRect();
        const Rect chat = node("uiLayer/ChatPanel(Clone)").worldRect();
        // The intersection equals the recording's rectangle just when the whole of it lies inside
        // the chat window.
        EXPECT_EQ(recording.intersection(chat), recording) << width;
        release(button);
        wait(1);
    }
}

TEST_F(Voice, MessagesWaitTheirTurnThroughDownloadsFailuresAndSwitches) {
    hear("a");
    hear("refused");
    hear("failed");
    hear("near", {.chatChannel = ChatChannel::nearby});
    component.downAudioCb(0, "a", "a.wav");
    hear("b");
    // "near" was received before this setting changed, yet it is missing from the downloads below.
    SystemSetManager::setAutoFriends(0);
    // The first message is still playing at 2.9 seconds, and the log shows that nothing behind it
    // has been requested yet.
    wait(2.9);
    EXPECT_TRUE(isDucked());
    EXPECT_TRUE(showsPlaying());
    EXPECT_THAT(calls(), ElementsAre("download a", "play a.wav"));

    wait(0.2);
    // By now "refused" was turned down and the turn passed on to "failed". Its error moves the
    // queue to "b", which then plays.
    component.downAudioCb(1, "failed", "");
    component.downAudioCb(0, "b", "b.wav");
    hear("dropped");
    // Clearing discards the waiting "dropped", while "b" has already been started.
    EventManager::Notify(events::clearAutoAudioData);
    wait(3.1);
    EXPECT_FALSE(isDucked());
    EXPECT_FALSE(showsPlaying());
    // Replaying "a" reaches the player without a second download.
    EventManager::Notify(events::readyPlayAudio, "a");
    EXPECT_THAT(calls(),
                ElementsAre("download refused", "download failed", "download b", "play b.wav", "play a.wav"));

    EventManager::Notify(events::gameClearData);
    EXPECT_FALSE(isDucked());
}

TEST_F(Voice, StrangeAndForeignMessagesAreDropped) {
    hear("../../escape");
    hear("");
    hear("system", {.chatChannel = ChatChannel::system});
    hear("guild", {.chatChannel = ChatChannel::guild, .guildName = "别的行会"});
    hear("team", {.chatChannel = ChatChannel::team, .teamId = "other"});
    // A lone brace is passed raw instead of the output of YmCustomMessage::Write, so the sender's
    // data can't be read from it.
    component.recvMsgCb("garbled", "", "{", 1);
    wait(0.3);
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_THAT(texts(window), Not(Contains("乙")));

    component.logoutCb();
    press(button);
    release(button);
    // ElementsAre also demands that this is the sole toast: the dropped messages raised none.
    EXPECT_THAT(toasts(), ElementsAre("网络异常,请重试~"));
}

} // namespace
} // namespace jade
