/*
 * Plays through friends, teams, voice chat, mail and leaderboards in the running game, mostly by
 * clicks on node paths. The fixture opens the features and reaches most windows through the main
 * menu's social branch. The first test runs two clients, where a step on one side has to arrive on
 * the other before the test goes on. Results are read from window texts, TeamModel and BagManager,
 * while visit() looks the windows over on the way.
 */
#include "engine/audio/AudioOutput.h"
#include "manager/EventManager.h"
#include "module/chat/ChatEvents.h"
#include "module/mainUI/MainUI.h"
#include "module/team/TeamModel.h"
#include "store/BagManager.h"
#include "store/FriendManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

const std::string screen = "mainUILayer/MainUI(Clone)/";
const std::string friends = "uiLayer/FriendPanel(Clone)/";
const std::string team = "uiLayer/TeamPanel(Clone)/";
const std::string menu = "uiLayer/FriendInfoPanel(Clone)/Bg/";

class SocialTour : public Tour {
protected:
    void SetUp() override {
        Tour::SetUp();
        openAllFeatures();
    }
    // A click only starts a change, so fifteen frames follow for it to take effect before the next
    // path is looked up. They run through the fixture, whichever client clicked.
    void clickAndSettle(HeadlessClient& client, const std::string& path) {
        client.click(path);
        frame(15);
    }
    void clickAndSettle(const std::string& path) { clickAndSettle(*this, path); }
    void openFromMenu(const std::string& button) {
        const std::string functions = screen + "MainUIFunc(Clone)/";
        // MainUI is a singleton that is reached without naming a client, so context() comes first,
        // as it does in Tour::SetUp() before GameScene::hero().
        context();
        MainUI::instance().openMenu();
        wait(1);
        if (!shown(functions + "socialBranch")) clickAndSettle(functions + "right/social/btnSocial");
        clickAndSettle(functions + "socialBranch/" + button);
    }
    /// What a player closes, or the menu folds, once the window that it opened has gone.
    void closeMenuBranch() {
        const std::string branch = screen + "MainUIFunc(Clone)/socialBranch";
        if (shown(branch)) clickAndSettle(branch + "/close");
    }
};

TEST_F(SocialTour, TwoPlayersBecomeFriendsFormATeamAndTalk) {
    HeadlessClient& other = meet("柳如烟", 2, 2);
    openFromMenu("friend");
    type(friends + "inputText", "柳如烟");
    clickAndSettle(friends + "addBut");
    clickAndSettle(other, screen + "**/friend/friend");
    clickAndSettle(other, "uiLayer/FriendApplyPanel(Clone)/**/okBut");
    other.click("uiLayer/FriendApplyPanel(Clone)/Close");

    clickAndSettle(friends + "Preview/Viewport/Content/FriendItem(Clone)");
    clickAndSettle(menu + "scrollView/5");
    clickAndSettle(other, "uiLayer/msgPanel(Clone)/confirm");
    click(friends + "Close");
    closeMenuBranch();
    // ASSERT ends the test on a wrong size, so back() below is not called on an empty list.
    ASSERT_EQ(TeamModel::getTeamList().size(), 2u);
    EXPECT_EQ(TeamModel::getTeamList().back().name, "柳如烟");

    const std::string chat = "uiLayer/ChatPanel(Clone)/";
    console("lv 72");
    wait(2.5);
    EventManager::Notify(events::openChatPanel);
    frame();
    click(chat + "toggleGroup/team");
    // The point is taken once, at the usual width of 1280, and serves both press and release. The
    // visit between them resizes the screen to 960, 1600 and then 1280 again, so the point fits
    // the layout once more when the button is let go.
    const Vec2 button = centerOf(chat + "SendPanel/actionNode/voice");
    press(button);
    // Holding for two seconds gives the 2" that both clients must show. The visit runs the clock
    // with the button still down, so a toast that letPass() had to wait for would add to the hold.
    wait(2);
    visit("voice-recording", "topLayer/RecordAudioPanel(Clone)");
    release(button);
    wait(1);
    EXPECT_THAT(texts(chat), Contains("2\""));
    visit("voice-message", chat);
    EXPECT_THAT(other.texts("mainUILayer/miniChatPanel(Clone)"), Contains("2\""));
    // One matcher in ElementsAre asks for exactly one audible sound, so a second one would fail
    // the test too.
    EXPECT_THAT(AudioOutput::instance().audible(), ElementsAre(testing::EndsWith(".wav")));
}

TEST_F(SocialTour, Friends) {
    console("mingle");
    clickAndSettle(screen + "**/friend/friend");
    visit("friend-applications", "uiLayer/FriendApplyPanel(Clone)");
    clickAndSettle("uiLayer/FriendApplyPanel(Clone)/allBtn");
    click("uiLayer/FriendApplyPanel(Clone)/Close");
    EXPECT_FALSE(shown(screen + "**/friend/friend"));

    openFromMenu("friend");
    visit("friends", friends);
    clickAndSettle(friends + "toggle3");
    clickAndSettle(friends + "Preview/Viewport/Content/FriendItem(Clone)");
    visit("player-menu", menu);
    clickAndSettle(menu + "scrollView/6");
    clickAndSettle(friends + "toggle4");
    EXPECT_THAT(texts(friends + "Preview"), Contains("葡萄美酒"));
}

TEST_F(SocialTour, Teams) {
    openFromMenu("team");
    clickAndSettle(team + "btnNearbyTeam");
    visit("nearby-teams", team);
    clickAndSettle(team + "NearbyTeam(Clone)/**/apply");
    clickAndSettle(team + "btnNearbyPlayer");
    visit("nearby-players", team);
    clickAndSettle(team + "btnMyTeam");
    EXPECT_EQ(text(team + "MyTeam(Clone)/teamNum/curNum"), "4");
    visit("own-team", team);
    clickAndSettle(team + "MyTeam(Clone)/leaveTeam");
    clickAndSettle(team + "MyTeam(Clone)/createTeam");
    // Given right before the call that spends it, so that the bag must hold none afterwards. By
    // then the hero has left the joined team and made his own.
    console("item item_zjzhl");
    clickAndSettle(team + "MyTeam(Clone)/teamCall");
    EXPECT_FALSE(BagManager::getItemById("item_zjzhl"));
    click(team + "Close");
    closeMenuBranch();

    wait(1);
    clickAndSettle(screen + "**/Toggle2");
    clickAndSettle(screen + "**/panelTeamItem(Clone)");
    visit("leaders-menu", "uiLayer/TeamSelectPanel(Clone)");
    clickAndSettle("uiLayer/TeamSelectPanel(Clone)/Bg/scrollView/19");
    EXPECT_THAT(TeamModel::getTeamList(), IsEmpty());
}

TEST_F(SocialTour, MailAndLeaderboards) {
    const std::string mail = "uiLayer/mail(Clone)/Root/", ranks = "uiLayer/RankPanel(Clone)/";
    openFromMenu("Email");
    visit("mail", mail);
    clickAndSettle(mail + "Right/Extractattachments");
    EXPECT_TRUE(BagManager::getItemById("item_zjzhl"));
    visit("mail-taken", mail);
    // Taking the attachments comes first; the title checked next belongs to the mail that is shown
    // once the read one has gone.
    clickAndSettle(mail + "Deleteread");
    EXPECT_EQ(text(mail + "Right/themeValue"), "江湖须知");
    visit("mail-without-attachments", mail);
    click(mail + "Close");

    wait(1);
    clickAndSettle(screen + "rightTop/rankings");
    EXPECT_EQ(text(ranks + "txtrankingnum"), "11");
    clickAndSettle(ranks + "rankingSz/Viewport/Content/rankingItem(Clone)");
    visit("leaderboard", ranks);
    clickAndSettle(ranks + "SZranking");
    visit("leaderboard-suits", ranks);
}

} // namespace
} // namespace jade
