/*
 * Plays guild life with two clients: the fixture's own client founds and leads the guild, and a
 * second one applies, is let in, donates and sends a red packet. What one client does is often
 * checked on the other, and each stage uses the membership, office, funds or stored item left by
 * the one before, so the steps cannot be reordered freely. Stores and events are reached through
 * static calls, so context() first chooses the client they work for. A second test joins a guild
 * by invitation and goes to its bonfire.
 */
#include "engine/ui/Text.h"
#include "manager/EventManager.h"
#include "module/chat/ChatEvents.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildPanel.h"
#include "module/guild/guildApply/GuildApplyPanel.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"
#include "tour/Tour.h"

namespace jade {
namespace {

const std::string window = "uiLayer/GuildPanel(Clone)/";
const std::string members = window + "GuildMemberPanel(Clone)/";
const std::string apply = "uiLayer/ApplyGuildPanel(Clone)/";
const std::string menu = "uiLayer/FriendInfoPanel(Clone)/Bg/";
const std::string icons = "mainUILayer/MainUI(Clone)/**/";

class GuildTour : public Tour {
protected:
    // The frames are run on the fixture's own client, whichever client was clicked. Where the
    // other client needs more time, the test calls other.frame or other.wait itself.
    void clickAndSettle(HeadlessClient& client, const std::string& path) {
        client.click(path);
        frame(15);
    }
    void clickAndSettle(const std::string& path) { clickAndSettle(*this, path); }
    void openGuild(HeadlessClient& client) {
        // Notify takes no client, so this client's context has to be made current first, or the
        // event would reach whichever client was current before. It stays current afterwards,
        // which is why the test calls context() again when it returns to its own client.
        client.context();
        EventManager::Notify(events::openGuild);
        frame(60);
    }
    /// The row of a list whose text at `field` reads `value`.
    std::string rowOf(HeadlessClient& client, const std::string& content, const std::string& field,
                      const std::string& value) {
        // Paths of the form #n count the children that are shown, starting from 1. With a hidden
        // first child and two shown ones, the last is the third child but #2.
        int shownRows = 0;
        for (const Node* row : client.node(content).children()) {
            if (!row->GetActive()) continue;
            const std::string path = fmt::format("{}/#{}", content, ++shownRows);
            if (std::ranges::count(client.texts(path + "/" + field), value) > 0) return path;
        }
        // The failure is recorded without ending the test, since a function that returns a value
        // cannot use the ASSERT macros. The list's own path is returned, so the caller still has a
        // path to go on with.
        ADD_FAILURE() << value << " is not in " << content;
        return content;
    }
    /// Clicks the newest piece of chat that holds these words.
    void clickLink(std::string_view words) {
        wait(0.3);
        // Each match replaces the one before, so the last in the order of the components wins.
        // What gets clicked is the label's parent, not the label.
        Node* link = nullptr;
        for (const Text* label : node("uiLayer/ChatPanel(Clone)").getComponentsInChildren<Text>())
            if (label->GetActive() && label->text().find(words) != std::string::npos)
                link = label->node().parent();
        // A failure here returns from clickLink before the null link is dereferenced, but the
        // calling test goes on.
        ASSERT_NE(link, nullptr) << "no link reads " << words;
        click(*link);
        frame(15);
    }
    void tab(HeadlessClient& client, const char* name) {
        clickAndSettle(client, window + "toggleGroup/" + name);
    }
};

TEST_F(GuildTour, TwoPlayersRunAGuildFromItsFoundingToTheBoss) {
    HeadlessClient& other = meet("柳如烟", 2, 2);
    for (const char* line : {"lv 60", "gold 5000", "money 9000000"}) console(line);
    // The one item_tjsp given here is the piece that is later donated to the guild store. The
    // leader is given none, so finding one in his bag at the end shows that the swap worked.
    for (const char* line : {"lv 60", "money 900000", "gold 9000", "item item_tjsp 1"}) console(other, line);
    openAllFeatures();

    openGuild(*this);
    clickAndSettle(apply + "RightPage");
    EXPECT_EQ(text(apply + "txtPageTotal").substr(0, 2), "2/");
    visit("guild-apply", apply);
    clickAndSettle(apply + "CreateGuild");
    type(apply + "GuildApplyCreatePanel(Clone)/GuildNameInputField", "沙洲行会");
    visit("guild-create", apply + "GuildApplyCreatePanel(Clone)");
    clickAndSettle(apply + "GuildApplyCreatePanel(Clone)/Create");
    ASSERT_TRUE(shown(members));
    clickAndSettle(window + "Close");

    openGuild(other);
    const std::string rows = apply + "applyList/Viewport/Content";
    const std::string ours = rowOf(other, rows, "txtGuildName", "沙洲行会");
    other.reveal(ours + "/ApplyGuide");
    clickAndSettle(other, ours + "/ApplyGuide");
    EXPECT_EQ(other.text(ours + "/ApplyGuide/txtState"), "已申请");

    context();
    clickAndSettle(icons + "guildApply");
    const std::string approval = members + "GuildAgreeEnterPanel(Clone)/";
    visit("guild-approve", approval);
    clickAndSettle(approval + "itemList/Viewport/Content/#1/agreeBtn");
    // The approval was clicked on the leader's client; the applicant's client gets frames of its
    // own to take in the news before it is checked.
    other.frame(30);
    EXPECT_TRUE(other.shown(members));
    EXPECT_EQ(other.find("uiLayer/ApplyGuildPanel(Clone)"), nullptr);

    tab(*this, "guildInfo");
    tab(*this, "guildMember");
    visit("guild-members", members);
    clickAndSettle(rowOf(*this, members + "memberList/Viewport/Content", "txtName", "柳如烟") + "/bg");
    // The later check that the other player's office reads 副会长 rests on this menu entry.
    clickAndSettle(menu + "scrollView/13");
    EXPECT_FALSE(other.shown(window + "GuildInfoPanel(Clone)/EditorInfo"));

    const std::string info = window + "GuildInfoPanel(Clone)/";
    tab(*this, "guildInfo");
    type(info + "noticeInput", "今晚八点行会BOSS");
    clickAndSettle(info + "EditorInfo");
    tab(other, "guildInfo");
    EXPECT_FALSE(other.shown(info + "EditorInfo"));
    other.type(info + "DonateInputField", "3");
    clickAndSettle(other, info + "Donate");
    // Three units were donated and the funds read 30000, so one unit counts for 10000.
    EXPECT_EQ(other.text(info + "txtFunds"), "30000");
    EXPECT_EQ(other.text(info + "txtOffice"), "副会长");
    // The donation answers only the donor; the leader sees the funds when his tab asks again.
    tab(*this, "guildMember");
    tab(*this, "guildInfo");
    EXPECT_EQ(text(info + "txtFunds"), "30000");
    visit("guild-info", info);

    clickAndSettle(other, info + "RedPack");
    clickAndSettle(other, window + "GuildRedBagPanel(Clone)/SendRedBag");
    context();
    // Read after context(), because PlayerManager answers for the current client. The share drawn
    // from a packet is not known beforehand, so the check asks only for more gold than this.
    const std::int64_t goldBefore = PlayerManager::player().gold;
    EventManager::Notify(events::openChatPanel);
    clickAndSettle("uiLayer/ChatPanel(Clone)/toggleGroup/guild");
    clickLink("赶紧抢");
    EXPECT_GT(PlayerManager::player().gold, goldBefore);
    clickAndSettle("uiLayer/ChatPanel(Clone)/close");
    clickAndSettle(info + "RedPack");
    visit("guild-red-packets", window + "GuildRedBagPanel(Clone)");
    clickAndSettle(window + "GuildRedBagPanel(Clone)/Return");
    type(info + "DonateInputField", "500");
    clickAndSettle(info + "Donate");

    const std::string store = window + "GuildStorePanel(Clone)/";
    tab(other, "guildStore");
    other.wait(8);
    clickAndSettle(other, store + "bagList/Viewport/Content/1/slot/**/Grid(Clone)");
    clickAndSettle(other, "topLayer/ItemTipsPanel(Clone)/**/donate");
    tab(*this, "guildStore");
    wait(8);
    // The store was empty until the other player's donation, which makes one piece of 200.
    EXPECT_EQ(text(store + "txtStoreTotal"), "1/200");
    visit("guild-store", store);
    clickAndSettle(store + "storeList/Viewport/Content/1/slot/**/Grid(Clone)");
    clickAndSettle("topLayer/ItemTipsPanel(Clone)/**/swop");
    EXPECT_EQ(BagManager::getPropExistTotal("item_tjsp"), 1);
    clickAndSettle(store + "recycleNode");
    clickAndSettle(store + "ruleList/rules/#3");
    clickAndSettle(store + "StoreRecord");
    visit("guild-store-log", window + "GuildStoreRecordPanel(Clone)");
    clickAndSettle(window + "GuildStoreRecordPanel(Clone)/Return");

    tab(*this, "guildList");
    visit("guild-list", window + "GuildListPanel(Clone)");
    tab(*this, "guildFire");
    visit("guild-bonfire", window + "GuildFirePanel(Clone)");
    tab(*this, "guildBoos");
    visit("guild-boss", window + "GuildBossPanel(Clone)");
    clickAndSettle(window + "GuildBossPanel(Clone)/callBoss");
    wait(3);
    visit("guild-boss-tracker", "mainUILayer/MainUI(Clone)/**/GuildBossMini(Clone)");

    context();
    SdkManager::returnSelRole();
    wait(1);
    // Neither panel may outlive the role it was built for, so both must be gone after the return
    // to role selection.
    EXPECT_EQ(GuildPanel::ifBuilt(), nullptr);
    EXPECT_EQ(GuildApplyPanel::ifBuilt(), nullptr);
}

TEST_F(GuildTour, AnInvitedPlayerJoinsAndWarmsItselfAtTheBonfire) {
    for (const char* line : {"lv 60", "guildinvite"}) console(line);
    openAllFeatures();
    clickAndSettle(icons + "guildInvite");
    const std::string invitations = "uiLayer/GuildInvitePanel(Clone)";
    visit("guild-invitations", invitations);
    clickAndSettle(invitations + "/itemList/Viewport/Content/#1/itemBg/agree");
    EXPECT_FALSE(shown(invitations));
    // The name belongs to the first invitation in the list, so this check and the #1 clicked above
    // go together.
    EXPECT_EQ(PlayerManager::getGuildName(), "龙城义盟");

    openGuild(*this);
    tab(*this, "guildFire");
    clickAndSettle(window + "GuildFirePanel(Clone)/addFire");
    clickAndSettle(window + "GuildFirePanel(Clone)/goToFire");
    wait(8);
    visit("guild-wines", "uiLayer/GuildFireDecPanel(Clone)");
    EXPECT_EQ(text("uiLayer/GuildFireDecPanel(Clone)/txtUseTotal"), "3/3");
    clickAndSettle("uiLayer/GuildFireDecPanel(Clone)/Close");
    visit("guild-bonfire-tracker", "mainUILayer/MainUI(Clone)/**/GuildFireMini(Clone)");
}

} // namespace
} // namespace jade
