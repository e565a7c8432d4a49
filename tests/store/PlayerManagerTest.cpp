/*
 * Checks how the player record follows the server's messages, and which events, prompts and
 * requests they cause. A case delivers messages with receive and then reads the record through
 * PlayerManager; event counters are set up before the messages they are to count. The record
 * exists only between login and cleanUp, and a message that comes outside that span is logged as
 * an error and creates no new one.
 */
#include "engine/core/Clock.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/shop/ShopEvents.h"
#include "store/StoreEvents.h"
#include "support/PlayerTest.h"

#include <fmt/ranges.h>

namespace jade {
namespace {

class PlayerStore : public PlayerTest {
protected:
    static const PlayerRecord& player() { return PlayerManager::player(); }

    /// What floats up after an attribute message, once the earlier prompts are gone.
    std::string promptsAfter(const AttrBlock& attr) {
        // Six seconds let the earlier prompts disappear, and the half second afterwards lets new
        // ones show. An empty string therefore means that this message prompted nothing.
        wait(6);
        receive(server::roleAttr{attr});
        wait(0.5);
        return fmt::format("{}", fmt::join(texts("topLayer"), " "));
    }
};

TEST_F(PlayerStore, ALoginRenewsTheRecordAndKeepsWhatItDoesNotCarry) {
    receive(server::fubenSwlcNum{.num = 2, .totalNum = 3});
    receive(server::roleAttr{{.maxHp = 100}});
    const auto now = static_cast<std::int64_t>(clock().unixTime());
    // The login data has no attributes, so the old ones are dropped and requested anew. The swlc
    // count, which it does not carry either, stays at 2.
    PlayerManager::setPlayer(
        {.lv = 61,
         .job = JOB_TAOIST,
         .serverTime = now - 30,
         .shizhuangList = {"equip_gone", "equip_3_1_sz", "equip_5_1_sz", "equip_6_1_sz"}});

    EXPECT_THAT(sent(), ElementsAre(request::roleAttr{}));
    EXPECT_EQ(player().level, 61);
    EXPECT_FALSE(player().roleAttr);
    EXPECT_EQ(PlayerManager::getSwlcNum(), 2);
    // The server's clock runs 30 seconds behind the client's here, and getServerTime keeps to the
    // server's.
    EXPECT_EQ(PlayerManager::getServerTime(), now - 30);
    EXPECT_EQ(PlayerManager::getFashionWeaponId(), "equip_3_1_sz");
    // None of the ids gives clothes, and the unknown one is skipped without harm to the weapon
    // lookup.
    EXPECT_EQ(PlayerManager::getFashionClothId(), std::nullopt);
}

TEST_F(PlayerStore, NothingOfARoleOutlivesTheCleanUp) {
    receive(server::equipList{worn({"equip_0_1_2100", "equip_0_2_2100"})});
    receive(server::equipGhostNum{40});
    PlayerManager::setServerDay(3);
    // Makes sure there is a suit to lose; without it the check after cleanUp would pass for
    // nothing.
    ASSERT_TRUE(PlayerManager::Suit(JOB_WARRIOR).epic);
    EXPECT_EQ(PlayerManager::getNimbus(), 40);
    EXPECT_THAT(sent(), IsEmpty());

    PlayerManager::cleanUp();
    EXPECT_FALSE(PlayerManager::getRoleId());
    EXPECT_FALSE(PlayerManager::getServerDay());
    EXPECT_FALSE(PlayerManager::getEquipByArea(AREA_WEAPON));
    EXPECT_FALSE(PlayerManager::Suit(JOB_WARRIOR).epic);
    EXPECT_EQ(PlayerManager::getNimbus(), 0);
    // A known nimbus is answered from memory, as the empty sent above shows. Once forgotten it
    // reads as 0, and asking for it sends a request.
    EXPECT_THAT(sent(), ElementsAre(request::equipGhostNum{}));

    receive(server::roleGold{5});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("no role is logged in")));
    EXPECT_FALSE(PlayerManager::getPlayerData());
}

TEST_F(PlayerStore, EachAmountReachesItsOwnField) {
    const auto common = countOf(events::updateMoney);
    const auto shop = countOf(events::updatePossess);
    // Four billion does not fit a signed 32-bit integer. The amounts all differ, so a value that
    // lands in the wrong field shows up below.
    receive(server::roleGold{4'000'000'000});
    receive(server::roleBindGold{2});
    receive(server::roleMoney{3});
    receive(server::roleBindMoney{4});
    receive(server::furnaceDebrisXueFu{5});
    receive(server::furnaceDebrisHuDun{6});
    receive(server::furnaceDebrisBaoShi{7});
    receive(server::furnaceDebrisHunZhu{8});
    receive(server::furnaceFurnaceForge{.bodyId = AREA_JADE, .debrisNum = 9});
    // The forge reply is sorted by bodyId: the jade's 9 is stored, and the medal's 10 must not
    // overwrite it.
    receive(server::furnaceFurnaceForge{.bodyId = AREA_MEDAL, .debrisNum = 10});

    const PlayerRecord& p = player();
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_THAT((std::vector{p.gold, p.bindGold, p.money, p.bindMoney, p.debrisXueFu, p.debrisHuDun,
                             p.debrisBaoShi, p.debrisHunZhu, p.debrisJade}),
                ElementsAre(4'000'000'000, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(*common, 4);
    EXPECT_EQ(*shop, 4);
}

TEST_F(PlayerStore, TheWingsAndOutfitsFollowTheirReplies) {
    receive(server::wingWingInfo{.wingId = 3});
    EXPECT_EQ(player().wingId, 3);
    receive(server::wingUpgradeWing{.wingId = 4});
    EXPECT_EQ(player().wingId, 4);

    // The weapon comes from nowIdList, the outfits now worn, and not from list.
    receive(server::shizhuangQuery{.list = {"equip_5_1_sz"}, .nowIdList = {"equip_3_1_sz"}, .state = 1});
    EXPECT_EQ(PlayerManager::getFashionWeaponId(), "equip_3_1_sz");
    EXPECT_EQ(player().shizhuanstate, 1);
}

TEST_F(PlayerStore, OnlyARiseIsALevelUp) {
    const auto rises = countOf(events::lvUp);
    const auto bars = countOf(events::updateExp);
    receive(server::roleLvExp{.lv = 10, .exp = 50});
    receive(server::roleLvExp{.lv = 12, .exp = 5, .oldLv = 12});
    // The level may also fall. Each of the three messages refreshes the experience bar, but only
    // one counts as a rise.
    receive(server::roleLvExp{.lv = 11, .exp = 60'000'000'000});
    EXPECT_EQ(*rises, 1);
    EXPECT_EQ(*bars, 3);
    EXPECT_EQ(player().level, 11);
    EXPECT_EQ(player().exp, 60'000'000'000);
}

TEST_F(PlayerStore, ChangesOfThePromptedAttributesFloatUp) {
    AttrBlock attr{.maxHp = 900, .wugongMin = 10, .wugongMax = 20, .baolv = 100};
    // The first attributes have nothing to be compared with, so they prompt nothing. Mana and
    // magic attack, changed next, are not prompted either.
    EXPECT_EQ(promptsAfter(attr), "");
    attr.maxMp = attr.mogongMax = 77;
    EXPECT_EQ(promptsAfter(attr), "");
    attr.baolv = 250;
    // The prompt shows the difference: 250 - 100 = 150, which is 1.5%.
    EXPECT_THAT(promptsAfter(attr), HasSubstr("1.5%"));
    attr.wugongMax = 70;
    EXPECT_THAT(promptsAfter(attr), testing::AllOf(HasSubstr("70"), HasSubstr("+ 50")));
    attr.wugongMax = 40;
    // A loss of 70 - 40 = 30 is shown without a plus sign.
    EXPECT_THAT(promptsAfter(attr), testing::AllOf(HasSubstr("30"), Not(HasSubstr("+"))));
}

TEST_F(PlayerStore, WornPiecesAreReplacedInPlaceAndRemovedLast) {
    const auto ids = [] {
        std::vector<std::string> result;
        for (const ItemPtr& piece : *PlayerManager::equipList()) result.push_back(piece->id);
        return result;
    };
    const auto ring = [](std::string id, int posId) { return EquipSlot{std::move(id), AREA_RING, posId}; };
    receive(server::equipUpdate{.updatelist = {ring("equip_1_4_20", 1), {"equip_gone", AREA_WEAPON, 1}}});
    const ItemPtr first = PlayerManager::getEquipByArea(AREA_RING);
    // A piece is identified by area and posId. The new ring for posId 1 takes the old one's
    // position in the list, and the ring for posId 2 is appended.
    receive(server::equipUpdate{.updatelist = {ring("equip_1_4_40", 2), ring("equip_1_4_66", 1)}});
    EXPECT_THAT(ids(), ElementsAre("equip_1_4_66", "equip_gone", "equip_1_4_40"));
    // Replacing makes a new record, so whoever still holds the old pointer keeps seeing the old
    // piece.
    EXPECT_EQ(first->id, "equip_1_4_20");

    // The ring at posId 1 is updated and deleted in one message, and the deletion wins. A deletion
    // goes by place, needs no id, and passes over a place where nothing is worn.
    receive(server::equipUpdate{.updatelist = {ring("equip_1_4_80", 1)},
                                .delList = {ring("", 1), {"", AREA_GEM, 1}}});
    EXPECT_THAT(ids(), ElementsAre("equip_gone", "equip_1_4_40"));
}

TEST_F(PlayerStore, AnOfficeCountsOnlyInAGuild) {
    PlayerManager::setGuildName("听雨楼");
    receive(server::guildOfficeChange{1});
    EXPECT_FALSE(PlayerManager::isExistGuild() || PlayerManager::isGuildLeader());
    // An office received before the guild has a level is kept and takes effect now, without
    // another message. Office 1 is the boss, 2 a leader who is not the boss, and 3 no leader.
    PlayerManager::setGuildLv(1);
    EXPECT_TRUE(PlayerManager::isExistGuild() && PlayerManager::isGuildBoss());
    receive(server::guildOfficeChange{2});
    EXPECT_TRUE(PlayerManager::isGuildLeader() && !PlayerManager::isGuildBoss());
    receive(server::guildOfficeChange{3});
    EXPECT_FALSE(PlayerManager::isGuildLeader());
}

TEST_F(PlayerStore, TheServersQuestionIsAnsweredOnlyWithAYes) {
    receive(server::confirmReq{"继续吗?"});
    click("uiLayer/msgPanel(Clone)/cancel");
    // A refusal is not reported; the server hears only of a confirmation.
    EXPECT_THAT(sent(), IsEmpty());
    receive(server::confirmReq{"继续吗?"});
    click("uiLayer/msgPanel(Clone)/confirm");
    EXPECT_THAT(sent(), ElementsAre(request::confirmRet{}));
}

} // namespace
} // namespace jade
