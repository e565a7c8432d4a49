/*
 * Checks the text lines and suit bonuses derived from table rows, item records and worn pieces.
 * The fixture's helpers flatten a result into short strings, so one comparison covers order,
 * wording and left-out lines together. Suit queries take a list of pieces, and a null list stands
 * for the equipment last received from the server. Cases that need special rows override a table
 * first, and the override holds for the rest of the case.
 */
#include "store/BagManager.h"
#include "store/SuitTables.h"
#include "support/PlayerTest.h"
#include "utils/TableLiteral.h"

namespace jade {
namespace {

class ItemTexts : public PlayerTest {
protected:
    static std::string flat(const AttrLines& lines) {
        std::string result;
        // Each line ends in a space, so expected strings do too, and a list without lines gives an
        // empty string.
        for (const AttrLine& line : lines) result += line.name + line.number + " ";
        return result;
    }
    /// "+" marks a tier that is met, and the number in brackets is `playerNum`.
    static std::string flat(const std::optional<SuitEntry>& entry) {
        if (!entry) return "none";
        return fmt::format("{}{}{}({})", entry->state ? "+" : "", entry->tipDes, entry->totalNum,
                           entry->playerNum);
    }
    template <class Entry>
    static std::vector<std::string> each(const std::vector<Entry>& entries) {
        std::vector<std::string> result;
        // A plain SuitEntry converts to the optional that flat takes, so one template serves lists
        // with and without gaps.
        for (const Entry& entry : entries) result.push_back(flat(entry));
        return result;
    }

    /// The eight pieces of the god suit in one grade.
    static std::vector<std::string> godSet(int grade) {
        std::vector<std::string> ids;
        // Areas 4 and 9 stand twice because two pieces are worn there, so six areas give eight
        // pieces.
        for (const int area : {2, 3, 4, 4, 7, 8, 9, 9})
            ids.push_back(fmt::format("equip_1_{}_{}", area, grade));
        return ids;
    }
    static ItemList wearing(const std::vector<std::string>& ids) { return makeItems(worn(ids)); }
};

TEST_F(ItemTexts, ARowsColumnsBecomeLines) {
    const auto lines = [](std::string_view row) {
        return flat(attr::excelAttrToStr(readAs<AttrRow>(TableLiteral::parse(row))));
    };
    // The order of the lines is fixed and does not follow the columns. Rates are stored in
    // hundredths of a percent: 250 becomes 2.5%.
    EXPECT_EQ(lines("baolv = 250, wufangMax = 20, wufangMin = 10, maxHp = 500"),
              "生命500 物理防御10-20 暴击率2.5% ");
    // A minimum written as 0 still makes a range, 0-20, while a missing one leaves the bare
    // maximum, 30.
    EXPECT_EQ(lines("wugongMin = 0, wugongMax = 20, mogongMax = 30, reborn_cd = 5"),
              "物理攻击0-20 魔法攻击30 冷却时间5 ");
    EXPECT_EQ(lines("maxHp = 0, wufangMin = 0, wufangMax = 0, harm = 9"), "");
}

TEST_F(ItemTexts, EachListHasItsOwnForms) {
    overrideTable("equip/equipItem",
                  R"(equip_t = {type = 2, areaOfBody = 1, wugongMax = 20, mogongMin = 5, reborn_cd = 5,
                                            wumian = 300})");
    ItemRecord piece{.id = "equip_t"};
    // Unlike excelAttrToStr, this form shows a missing minimum as 0 and adds a unit to the
    // cooldown. The magic attack has a minimum but no maximum and gets no line.
    EXPECT_EQ(flat(BagManager::itemTipStr(piece)), "物理攻击0-20 物理免伤3% 冷却时间5秒 ");
    EXPECT_THAT(BagManager::strengAttr(piece), IsEmpty());
    EXPECT_FALSE(BagManager::getBaptizeAttr(piece));

    piece.equipData = EquipData{.strengLv = 2, .ghostLv = 1};
    EXPECT_EQ(flat(BagManager::strengAttr(piece)), "物理攻击5-20 ");
    EXPECT_EQ(flat(BagManager::ghostAttr(piece)), "物理攻击2-3 魔法攻击2-3 道术攻击2-3 ");
    // The piece's own 20, 20 from strengthening and 3 from the ghost level add up to 43.
    EXPECT_EQ(BagManager::equipAttr(piece).wugongMax, 20 + 20 + 3);
    overrideTable("equip/equipStreng", "streng_1_102 = {wugongMin = 0}");
    EXPECT_EQ(flat(BagManager::strengAttr(piece)), "物理攻击20 ");

    // Level 63 adds nothing for either upgrade, so only the piece's own 20 remains.
    piece.equipData = EquipData{.strengLv = 63, .ghostLv = 63};
    EXPECT_EQ(BagManager::equipAttr(piece).wugongMax, 20);
}

TEST_F(ItemTexts, WashedValuesShowTheirCaps) {
    const auto lines = [](std::string id) {
        const AttrBlock washed{.maxMp = -3, .wufangMax = 7, .baomian = 150, .reborn_cd = 5};
        const auto list =
            BagManager::getBaptizeAttr({.id = std::move(id), .equipData = EquipData{.baptize = washed}});
        std::string result;
        for (const WashedLine& line : list.value()) result += line.name + line.number + line.maxText + " ";
        return result;
    };
    // Caps in brackets appear only where the piece has them: 150 is shown as 1.5% with a cap of
    // 2%. The second piece prints the same values without caps.
    EXPECT_EQ(lines("equip_3_9_1112"), "魔法-3 物理防御0-7(45-145) 暴击免伤1.5%(2%) 冷却时间5 ");
    EXPECT_EQ(lines("equip_1_1_40"), "魔法-3 物理防御0-7 暴击免伤1.5% 冷却时间5 ");
}

TEST_F(ItemTexts, TheWashSetGoesByTheFifthHighestLevel) {
    const auto bonus = [](const std::vector<int>& levels) {
        ItemList list;
        for (const int level : levels) list.push_back(makeItem(EquipSlot{.equipData = {.baptizeLv = level}}));
        const auto set = BagManager::getBaptizeSuitAttr("equip_1_2_1104", &list).value();
        return set.name + (set.state ? "+" : "");
    };
    EXPECT_EQ(bonus({9, 9, 9, 9}), "洗练套装1级");
    // Sorted downwards the levels are 9, 9, 9, 9, 3, 1, and the fifth gives level 3. With fewer
    // than five pieces, or a fifth level of 0, the first level is shown as not yet met.
    EXPECT_EQ(bonus({1, 9, 3, 9, 9, 9}), "洗练套装3级+");
    EXPECT_EQ(bonus({9, 9, 9, 9, 0}), "洗练套装1级");
    EXPECT_FALSE(BagManager::getBaptizeSuitAttr("equip_1_2_104", nullptr));
}

TEST_F(ItemTexts, TheGodSuitCountsPiecesByRebirth) {
    const auto tip = [](const ItemList* list) {
        const SuitTip suit = BagManager::getShen("equip_1_2_1108", list, JOB_WARRIOR).value();
        return fmt::format("{}{}/{} {}", suit.name, suit.counted, suit.needed, flat(suit.entries.at(0)));
    };
    auto ids = godSet(1106);
    ids[0] = "equip_1_2_108"; // An ordinary piece stands in when it is two rebirths higher.
    receive(server::equipList{worn(ids)});
    EXPECT_EQ(tip(nullptr), "神2套装8/8 +8(0)");
    const auto progress = BagManager::shenButton().value();
    EXPECT_EQ(flat(progress.current.lines), "生命2708 ");
    EXPECT_EQ(progress.next.value().name, "神3套装");

    const ItemList few = wearing({"equip_1_2_1108", "equip_1_3_1106", "equip_1_4_110", "equip_1_1_112"});
    // The two counted are equip_1_2_1108 itself and equip_1_4_110, which stands in as an ordinary
    // piece. The 1106 piece is too low for this suit, and area 1 is not part of it.
    EXPECT_EQ(tip(&few), "神3套装2/8 8(0)");
    EXPECT_FALSE(BagManager::shenButton(&few));
}

TEST_F(ItemTexts, TheGodSuitsWalksDifferAtAGapAndAtTheLimit) {
    const ItemList best = wearing(godSet(1112));
    overrideTable("equip/equipShenSuit", R"(ZS_7 = {name = "past a gap", totalNum = 8, shenNum = 12})");
    overrideTable("Define", "shenSuitNum = {val = 7}");
    // Suit passes over the missing tier and goes on up to shenSuitNum. shenButton ignores that
    // limit but stops at the gap, so it reports the fifth suit and no next one.
    EXPECT_EQ(PlayerManager::Suit(JOB_WARRIOR, &best).god->name, "past a gap");
    overrideTable("Define", "shenSuitNum = {val = 2}");
    EXPECT_EQ(PlayerManager::Suit(JOB_WARRIOR, &best).god->name, "神2套装");
    EXPECT_EQ(BagManager::shenButton(&best).value().current.name, "神5套装");
    EXPECT_FALSE(BagManager::shenButton(&best).value().next);
}

TEST_F(ItemTexts, TheEpicSuitShowsTheHighestFamilyAtEachSize) {
    const ItemList mixed =
        wearing({"equip_0_1_4100", "equip_0_2_4100", "equip_0_21_7090", "equip_0_22_6090"});
    const auto tip = [&](bool isWorn) {
        return BagManager::getEpicSuit("equip_0_21_7090", &mixed, JOB_TAOIST, isWorn).value();
    };
    // Higher families count towards lower ones: two pieces reach 主宰·镇岳, and all four reach 镇岳. No
    // six are worn, so the last entry falls back to the family of the piece in question.
    EXPECT_THAT(each(tip(true).entries), ElementsAre("+主宰·镇岳2(0)", "+镇岳4(0)", "圣·镇岳6(0)"));
    EXPECT_EQ(std::pair(tip(true).counted, tip(true).needed), std::pair(4, 6));
    EXPECT_THAT(each(tip(false).entries), ElementsAre("圣·镇岳2(0)", "圣·镇岳4(0)", "圣·镇岳6(0)"));
    EXPECT_EQ(tip(false).needed, 0);
    EXPECT_EQ(tip(false).name, excel::equipShenSuit.at("DS_BAI_1")->name);
    EXPECT_EQ(PlayerManager::Suit(JOB_TAOIST, &mixed).epic, excel::equipShenSuit.at("DS_ZHU_1"));

    const EpicSuitProgress progress = BagManager::epicSuitButton(&mixed);
    EXPECT_THAT(each(progress.current), ElementsAre("+主宰·镇岳2(0)", "+镇岳4(0)", "镇岳6(0)"));
    // Size 2 is already at its highest family and has no next step. At size 4 three pieces are
    // 圣·镇岳 or better, so one is lacking; at size 6 there are four.
    EXPECT_THAT(each(progress.next), ElementsAre("none", "圣·镇岳4(3)", "镇岳6(4)"));
}

} // namespace
} // namespace jade
