/*
 * Growth and the viewing of other players are played through against the practice server, so the
 * figures on screen come from its answers and not from hand-made messages. The console prepares
 * the player, clicks send the requests, and settle() gives the answers time to arrive before the
 * screen is read.
 */
#include "module/friend/PlayerMenu.h"
#include "module/rolePanel/RolePanel.h"
#include "module/shop/TradeRoads.h"
#include "store/FriendManager.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

class PracticeGrowth : public OnPracticeServer {
protected:
    void SetUp() override {
        OnPracticeServer::SetUp();
        openAllFeatures();
    }
    static std::string at(std::string_view below) {
        return fmt::format("uiLayer/RolePanle(Clone)/{}", below);
    }
    // Settles twice: the window must be up before its toggle can be clicked, and the tab must be
    // filled before the caller reads it.
    void openTab(std::string_view toggle) {
        RolePanel::openOnHero();
        settle();
        click(at(toggle));
        settle();
    }
};

TEST_F(PracticeGrowth, ARebirthFromEightyAndAnExchangeFromEightyOne) {
    // 79 is one short of the limit of 80, so the button answers with a toast; the same button
    // works further down at 81.
    console("lv 79");
    settle();
    openTab("Recycle");
    const std::string button = at("RoleRecycle(Clone)/leftPart/reincarnation");
    click(button);
    settle();
    EXPECT_THAT(toasts(), Contains("80级才能转生"));
    console("lv 81");
    console("bindmoney 600000");
    settle();
    roads::declineToWear(*this);
    click(button);
    settle();
    EXPECT_EQ(text(at("RoleRecycle(Clone)/leftPart/reincarnationLevelValue")), "1");
    EXPECT_EQ(PlayerManager::player().zhuan, 1);
    EXPECT_EQ(text(at("RoleRecycle(Clone)/leftPart/exisQualityValue")), "<color=#ff0000>10000</color>");
    roads::declineToWear(*this); // The rebirth asked whether better pieces may go on.

    click(at("RoleRecycle(Clone)/rightPart/conversionQuality"));
    settle();
    // The rebirth left the player at 81, just enough for the exchange. It takes one level, 81 to
    // 80, and lifts the figure from 10000 to 40300, which is 30300 more. The player is then below
    // the 81 that the condition text names.
    EXPECT_EQ(PlayerManager::player().level, 80) << "a level went for the cultivation";
    EXPECT_EQ(text(at("RoleRecycle(Clone)/rightPart/conditionsText")), "81级以上才能使用");
    EXPECT_EQ(text(at("RoleRecycle(Clone)/leftPart/exisQualityValue")), "<color=#ff0000>40300</color>");
}

TEST_F(PracticeGrowth, InnerPowerAndSamsaraRiseOnTheServersWord) {
    for (const char* line : {"lv 95", "neigong 160"}) console(line);
    settle();
    roads::declineToWear(*this);
    openTab("Inside");
    click(at("RoleInside(Clone)/InsideLvUp"));
    settle();
    EXPECT_EQ(text(at("RoleInside(Clone)/txtInsideLv")), "等级2");
    click(at("Return"));
    settle();
    click(at("RebirthPanel(Clone)/goldBody/leftPanel/downPanel/practice"));
    settle();
    EXPECT_EQ(text(at("RebirthPanel(Clone)/goldBody/leftPanel/levelnumberText")), "1层");
}

TEST_F(PracticeGrowth, AMadeUpPlayerShowsHisEquipmentAndWing) {
    Msg::roleExamine("6955f1400000000000c0ff01");
    settle();
    EXPECT_TRUE(shown("uiLayer/OtherPlayerPanel(Clone)"));
    EXPECT_EQ(text("uiLayer/OtherPlayerPanel(Clone)/txtUserName"), "大漠飞鹰");
    EXPECT_TRUE(find("uiLayer/OtherPlayerPanel(Clone)/gridWeapon/Grid(Clone)"));
    EXPECT_TRUE(shown("uiLayer/OtherPlayerPanel(Clone)/roleModelContainer/RoleModel(Clone)/wing"));
}

TEST_F(PracticeGrowth, TheActionMenuShowsASecondPlayersEquipmentUnderTheNameAsTyped) {
    HeadlessClient& other = addPlayer("<i>乙</i>", 2, 2);
    // PlayerManager answers for the client whose context is current. So the test switches to the
    // second player, copies id and name, and goes back with context() to the first, who does the
    // looking.
    other.context();
    const std::string id = PlayerManager::player().roleId;
    const std::string name = PlayerManager::player().name;
    context();
    // If the tags were stripped from the name on the way, the comparison below would hold without
    // proving anything.
    ASSERT_THAT(name, HasSubstr("<i>"));
    FriendManager::menuClickById(MenuAction::ViewEquipment, {.uid = id, .name = name});
    settle();
    const std::string view = "uiLayer/OtherPlayerPanel(Clone)";
    EXPECT_THAT(texts(view + "/txtUserName"), ElementsAre(name));
    EXPECT_TRUE(find(view + "/gridWeapon/Grid(Clone)")) << "the starter weapon";
    const std::string figure = view + "/roleModelContainer/RoleModel(Clone)";
    EXPECT_EQ(image(figure + "/role"), "UI/roleModel/10004") << "the mage's own robe, for a woman";
    EXPECT_FALSE(shown(figure + "/wing")) << "no wing before wings open";
}

} // namespace
} // namespace jade
