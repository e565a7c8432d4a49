// The shipped tables are written by hand and by rule, by different people, and quote each other: a price
// appears in the shop and in the window that sells the same thing, a text names a place, an item or a boss.
// These tests hold the tables to each other, so that a window never shows two answers to one question.
#include "common/CreatureTables.h"
#include "common/Drop.h"
#include "common/MapModule.h"
#include "common/RewardTables.h"
#include "common/SceneTables.h"
#include "common/SkillTables.h"
#include "engine/core/Context.h"
#include "engine/core/Utf8.h"
#include "module/BossIllustrated/IllustratedTables.h"
#include "module/Mars/MarsTables.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "module/SpecialRing/SpecialRingTables.h"
#include "module/activity/ServerActivityTables.h"
#include "module/chenghao/ChenghaoTables.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/firstCharge/FirstChargeTables.h"
#include "module/furnace/FurnaceTables.h"
#include "module/guild/GuildTables.h"
#include "module/mission/BossTables.h"
#include "module/mission/FubenTables.h"
#include "module/monthCard/MonthCardTables.h"
#include "module/outofPrint/SpecialChargeTables.h"
#include "module/rolePanel/RoleTables.h"
#include "module/shop/ShopTables.h"
#include "module/systemOpen/SystemOpenTables.h"
#include "module/title/TitleTables.h"
#include "module/tyrantCame/TyrantTables.h"
#include "module/vip/VipTables.h"
#include "store/ItemTables.h"
#include "store/LevelTables.h"
#include "store/SuitTables.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"
#include "utils/Text.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <ranges>
#include <unordered_map>
#include <unordered_set>

namespace jade {
namespace {

using testing::IsEmpty;

std::string keyText(const Literal& key) {
    return key.isText() ? key.text() : key.isInteger() ? std::to_string(key.integer()) : key.describe();
}

/// Calls `visit(record, place)` for every table inside `value`, itself included, depth first.
template <class Visit>
void eachRecord(const Literal& value, const std::string& place, const Visit& visit) {
    if (!value.isTable()) return;
    visit(value, place);
    for (const auto& [key, inner] : value.entries())
        eachRecord(inner, fmt::format("{}[{}]", place, keyText(key)), visit);
}

/// Every table as shipped, by name.
template <class Visit>
void eachShippedRecord(const Visit& visit) {
    for (const std::string& name : TableStore::shippedNames())
        eachRecord(TableStore::literal(name), name, visit);
}

std::string withoutMarkup(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<') {
            if (const auto end = text.find('>', at); end != std::string_view::npos) {
                at = end;
                continue;
            }
        }
        plain += text[at];
    }
    return plain;
}

bool isHan(char32_t c) {
    return c >= U'\u4e00' && c <= U'\u9fff';
}

std::int64_t count(std::u32string_view text, bool (*of)(char32_t)) {
    return std::ranges::count_if(text, of);
}

class TablesAgree : public testing::Test {
protected:
    Context context;
    std::vector<std::string> problems;
};

/// Every "xMin" above its "xMax", wherever it stands.
std::vector<std::string> minimaAboveMaxima() {
    // Where the designers meant it, the tables keep it: spirit increments add their halves to a piece as they
    // are, a refining cap caps each half alone, and the donation titles store the larger number first.
    const auto isKept = [](std::string_view place, const Literal& record) {
        return place.starts_with("equip/equipGhost[") ||
               place.starts_with("equip/equipBaptize/equipBaptizeMax[") ||
               (place.starts_with("Chenghao[") && record["minDonate"].isNumber() &&
                record["minDonate"].number() > 0);
    };
    std::vector<std::string> found;
    eachShippedRecord([&](const Literal& record, const std::string& place) {
        for (const auto& [key, low] : record.entries()) {
            if (!key.isText() || !key.text().ends_with("Min") || !low.isNumber()) continue;
            const std::string stem = key.text().substr(0, key.text().size() - 3);
            const Literal& high = record[stem + "Max"];
            if (high.isNumber() && low.number() > high.number() && !isKept(place, record))
                found.push_back(fmt::format("{}.{}: {}-{}", place, stem, low.number(), high.number()));
        }
    });
    return found;
}

TEST_F(TablesAgree, NoMinimumExceedsItsMaximum) {
    EXPECT_THAT(minimaAboveMaxima(), IsEmpty());

    TableStore::applyOverride("Title", TableLiteral::parse("title_3 = { wugongMin = 700, wugongMax = 300 }"));
    EXPECT_THAT(minimaAboveMaxima(), testing::ElementsAre("Title[title_3].wugong: 700-300"));
}

TEST_F(TablesAgree, APieceThatATableGivesIsOpenToItsStrengthenLevel) {
    // The tips and the strengthen tab show a star for each open level and light those reached: a piece
    // strengthened beyond its open levels would show fewer stars than the "+" of its icon, and could not be
    // strengthened further without buying back levels that it has.
    eachShippedRecord([&](const Literal& record, const std::string& place) {
        const Literal& levels = record["equipData"];
        if (!levels.isTable() || !record["itemId"].isText()) return;
        const auto piece = excel::equipItem.find(record["itemId"].text());
        const std::int64_t reached =
            levels["strengLv"].isNumber() ? truncated(levels["strengLv"].number()) : 0;
        const std::int64_t open = levels["stars"].isNumber() ? truncated(levels["stars"].number()) : 0;
        if (!piece || reached > open || open > piece->maxStars)
            problems.push_back(fmt::format("{}: {} at level {} with {} of {} stars", place,
                                           record["itemId"].text(), reached, open,
                                           piece ? piece->maxStars : 0));
    });
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, AnItemCostsTheSameWhereverItIsSold) {
    // The shop: one lot of one item in one currency has one price, and a struck price is the higher.
    std::map<std::tuple<std::string, std::string, int>, std::pair<int, std::int64_t>> firstPrice;
    for (const auto& [key, row] : excel::Shop) {
        const auto [first, isNew] =
            firstPrice.try_emplace({row->itemId, row->moneyType, row->num}, key, row->price());
        if (!isNew && first->second.second != row->price())
            problems.push_back(fmt::format("Shop[{}] sells {} x{} for {} {}, Shop[{}] for {}", key,
                                           row->itemId, row->num, row->price(), row->moneyType,
                                           first->second.first, first->second.second));
        if ((row->promotion == 1 || row->promotion == 2) && row->original < row->discount)
            problems.push_back(fmt::format("Shop[{}] strikes {} for {}", key, row->original, row->discount));
    }
    // A month card costs in the shop what the month-card window asks for it.
    for (const auto& [id, item] : excel::Item) {
        if (item->clickClosure.size() < 2 || !item->clickClosure[0].isText() ||
            item->clickClosure[0].text() != "monthCard")
            continue;
        const auto card = excel::monthCard.at(item->clickClosure[1].integer());
        for (const auto& [key, row] : excel::Shop)
            if (row->itemId == id && row->moneyType == "gold" && row->price() != card->gold)
                problems.push_back(fmt::format("Shop[{}] sells {} for {}, the month cards ask {}", key, id,
                                               row->price(), card->gold));
    }
    // The mystery shop's offer is a saving, also where it is paid in bound gold, which is worth no more; and
    // the price that it strikes is the shop's for as many.
    std::map<std::string, std::pair<std::int64_t, int>> shopsGoldPrice; // the first lot: its price and count
    for (const auto& [key, row] : excel::Shop)
        if (row->moneyType == "gold") shopsGoldPrice.try_emplace(row->itemId, row->original, row->num);
    for (const auto& [key, row] : excel::marketAct::MysteryShop) {
        const bool isGoldOrLess = row->newcurrency == "item_gold" || row->newcurrency == "item_bindgold";
        if (row->currency == "item_gold" && isGoldOrLess && row->price > row->oldPrice)
            problems.push_back(fmt::format("marketAct/MysteryShop[{}] strikes {} for {} {}", key,
                                           row->oldPrice, row->price, row->newcurrency));
        const auto inShop = shopsGoldPrice.find(row->itemId);
        if (row->currency == "item_gold" && inShop != shopsGoldPrice.end() &&
            row->oldPrice * inShop->second.second != inShop->second.first * row->cnt)
            problems.push_back(fmt::format(
                "marketAct/MysteryShop[{}] strikes {} x{} at {}, the shop sells {} for {}", key, row->itemId,
                row->cnt, row->oldPrice, inShop->second.second, inShop->second.first));
    }
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, WhatIsRequiredIsAboveZero) {
    // The tips state a level for everything that needs no rebirth.
    const auto levelOf = [this](std::string_view table, const auto& rows) {
        for (const auto& [id, row] : rows)
            if (row->rebirth == 0 && (row->isEquip() ? row->equipLevel : row->level) < 1)
                problems.push_back(fmt::format("{}[{}] requires level 0", table, id));
    };
    levelOf("Item", excel::Item);
    levelOf("equip/equipItem", excel::equipItem);
    for (const auto& [key, row] : excel::Shop)
        if (row->price() <= 0) problems.push_back(fmt::format("Shop[{}] gives {} away", key, row->itemId));
    for (const auto& [id, title] : excel::Title)
        if (!title->next_id.empty() && title->consume_num <= 0)
            problems.push_back(fmt::format("Title[{}] leads to {} for nothing", id, title->next_id));
    for (const auto& [id, tier] : excel::equipShenSuit)
        if (tier->totalNum <= 0)
            problems.push_back(fmt::format("equip/equipShenSuit[{}] needs no piece", id));
    // The boss hub writes what a personal boss's dungeon takes as the count asked and the count held.
    constexpr int personalBoss = 2;
    for (const auto& [id, dungeon] : excel::Fuben)
        if (dungeon->fubenType == personalBoss && (dungeon->needItemId.empty() || dungeon->needCnt <= 0))
            problems.push_back(
                fmt::format("Fuben[{}] takes {} of \"{}\"", id, dungeon->needCnt, dungeon->needItemId));
    EXPECT_THAT(problems, IsEmpty());
}

bool isBoss(const MonsterRow& row) {
    return row.quality == MonsterQuality::Boss || row.quality == MonsterQuality::BossWithSureDrop ||
           row.quality == MonsterQuality::PurpleBoss;
}

TEST_F(TablesAgree, EachBossShowsDropsOfItsOwn) {
    // The hub, the boss frame and the guild's tab show a boss's drops side by side with the next boss's: two
    // bosses of different names drop different things, and every drop is an item that the world holds.
    std::map<std::vector<std::string>, std::set<std::string>> namesByDrops;
    for (const auto& [id, row] : excel::Monster) {
        if (!isBoss(*row)) continue;
        if (row->drop.empty()) problems.push_back(fmt::format("Monster[{}] drops nothing", id));
        namesByDrops[row->drop].insert(row->name);
        for (const std::string& item : row->drop)
            if (!excel::Item.find(item) && !excel::equipItem.find(item))
                problems.push_back(fmt::format("Monster[{}] drops {}, which is no item", id, item));
    }
    for (const auto& [drops, names] : namesByDrops)
        if (names.size() > 1)
            problems.push_back(fmt::format("{} all drop {}", fmt::join(names, ", "), fmt::join(drops, " ")));
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, OnePictureShowsOneThing) {
    // The boss of an event of its own, and the guild's boss, which its tab shows alone, wear a body and a
    // face that no boss of another name wears.
    std::vector<std::pair<std::string, std::string>> alone;
    for (const auto& [key, event] : excel::huodong::BaoJun)
        alone.emplace_back(fmt::format("huodong/BaoJun[{}]", key), event->BOSS);
    for (const auto& [level, row] : excel::guild::lv)
        alone.emplace_back(fmt::format("guild/lv[{}]", level), row->bossId);
    for (const auto& [place, bossId] : alone) {
        const auto boss = excel::Monster.at(bossId);
        for (const auto& [id, other] : excel::Monster)
            if (other->name != boss->name && (other->body == boss->body || other->head == boss->head))
                problems.push_back(
                    fmt::format("{}'s {} looks like Monster[{}], {}", place, boss->name, id, other->name));
    }
    // The race views and the furnace list the tiers of a chain side by side: each tier has a picture of its
    // own.
    std::map<std::pair<int, int>, std::map<std::string, std::set<std::string>>> namesByIcon;
    for (const auto& [id, step] : excel::Furnace)
        namesByIcon[{step->bodyId, step->jobId}][excel::equipItem.at(id)->icon].insert(
            excel::equipItem.at(id)->name);
    // So do the gem and soul-bead races of a new server, with the picture that each tier shows of its piece.
    for (const auto* race : {&excel::openServer::Diamond, &excel::openServer::SoulBall})
        for (const auto& [tier, row] : *race)
            namesByIcon[{-1, 0}][row->icon].insert(excel::equipItem.at(row->level)->name);
    for (const auto& [chain, icons] : namesByIcon)
        for (const auto& [icon, names] : icons)
            if (names.size() > 1)
                problems.push_back(fmt::format("{} share the icon {}", fmt::join(names, ", "), icon));
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, EachListedTitleHasANameAPictureAndALightOfItsOwn) {
    // The light is all that a worn title shows over a name, so two titles that share one would read alike.
    std::map<std::string, std::vector<std::string>> byName, byPicture, byLight;
    for (const auto& [key, row] : excel::Chenghao) {
        if (row->picture.empty()) continue;
        byName[row->name].push_back(key);
        byPicture[row->picture].push_back(key);
        byLight[std::to_string(row->modelId)].push_back(key);
    }
    for (const auto* shared : {&byName, &byPicture, &byLight})
        for (const auto& [what, keys] : *shared)
            if (keys.size() > 1) problems.push_back(fmt::format("{} share {}", fmt::join(keys, ", "), what));
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, AnItemsSourceNamesWhereTheWorldGivesIt) {
    // The source line of an item's tips: what digging turns up, what the shop sells and what the gifts of
    // top-ups hold say so, and what it says that bosses drop is among the drops that some boss shows.
    std::set<std::string> dug, dropped;
    for (const std::string& name : TableStore::shippedNames())
        if (name.starts_with("digs/Group") || name == "TreasureOutPut")
            eachRecord(TableStore::literal(name), name, [&dug](const Literal& record, const std::string&) {
                if (record["itemId"].isText()) dug.insert(record["itemId"].text());
            });
    for (const auto& [id, row] : excel::Monster)
        if (isBoss(*row)) dropped.insert(row->drop.begin(), row->drop.end());
    // A floor's guardian in the six paths leaves the token that the next floor asks for.
    for (const auto& [key, floor] : excel::Boss)
        if (floor->mapType == "ldlh" && !floor->needItemId.empty()) dropped.insert(floor->needItemId);
    // What the shop sells, and what the gifts of top-ups hold: the first's, the daily steps', the VIP levels'
    // and the special packs', for every class.
    std::set<std::string> sold, toppedUp;
    for (const auto& [key, row] : excel::Shop) sold.insert(row->itemId);
    std::vector<std::string> gifts{"item_sclb", "item_rclb1"};
    for (const auto& [step, row] : excel::ChargeStep) gifts.push_back(row->gift_bag);
    for (const auto& [level, row] : excel::Vip) gifts.push_back(row->gift_bag);
    for (const auto& [pack, row] : excel::SpecialCharge) gifts.push_back(row->giftId);
    for (const std::string& gift : gifts)
        for (const Job job : allJobs)
            for (const RewardItem& item : drop::getDrop(job, gift).value_or(RewardList()))
                toppedUp.insert(item.itemId);
    for (const auto& [id, row] : excel::Item) {
        const std::string source = withoutMarkup(row->sourceDes);
        for (const auto& [given, label] :
             {std::pair{&dug, "【挖宝】"}, std::pair{&sold, "【商城】"}, std::pair{&toppedUp, "【充值】"}})
            if (given->contains(id) && !source.empty() && source.find(label) == std::string::npos)
                problems.push_back(fmt::format("{} ({}) comes by {}, but its source reads {}", id, row->name,
                                               label, source));
        if (source.find("【击杀BOSS】") != std::string::npos && !dropped.contains(id))
            problems.push_back(
                fmt::format("{} ({}) is dropped by no boss, but its source reads {}", id, row->name, source));
    }
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, APassiveSkillSaysWhatEachLevelGives) {
    // The skill window shows one description for this level and the next, so it names the gain of each.
    for (const auto& [id, skill] : excel::skill::Skill) {
        if (!skill->isPassive()) continue;
        int level = 0;
        for (const auto& [position, gain] : skill->attr.entries()) {
            const std::string stated = fmt::format("{}级{}点", ++level, gain[2].integer());
            if (skill->desc.find(stated) == std::string::npos)
                problems.push_back(
                    fmt::format("skill/Skill[{}] does not say \"{}\": {}", id, stated, skill->desc));
        }
    }
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, TheInnerPowerOfTheFirstLevelIsTheRolesOwn) {
    const auto first = excel::RoleInside.at(1);
    for (const auto& [key, row] : excel::RoleLevel) {
        const int job = std::stoi(key.substr(0, key.find('_')));
        if (row->maxNeigong != first->poolOf(job))
            problems.push_back(fmt::format("RoleLevel[{}] has {} inner power, RoleInside[1] {}", key,
                                           row->maxNeigong, first->poolOf(job)));
    }
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, EveryForgeOfASpecialRingShowsInItsNameAndItsPower) {
    // What sets each kind apart, and whether more of it is better.
    const std::tuple<std::string_view, const Table<std::string, RingChainRow>*, std::int64_t AttrBlock::*,
                     int>
        kinds[] = {{"ring/Mabi", &excel::Mabi, &AttrBlock::palsy_rate, 1},
                   {"ring/Huti", &excel::Huti, &AttrBlock::protect_rate, 1},
                   {"ring/Fuhuo", &excel::Fuhuo, &AttrBlock::reborn_cd, -1}};
    for (const auto& [name, table, special, better] : kinds) {
        for (const auto& [id, step] : *table) {
            if (step->sequence == 0 || step->nextId.empty()) continue;
            const auto ring = excel::equipItem.at(id);
            const auto next = excel::equipItem.at(step->nextId);
            if (next->name == ring->name)
                problems.push_back(fmt::format("{} and {} are both called {}", id, step->nextId, ring->name));
            if (((*next).*special - (*ring).*special) * better <= 0)
                problems.push_back(fmt::format("{} forges {} into {} without gain", name, id, step->nextId));
        }
    }
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, ARingsMaterialsAreNotOfTheColourOfLack) {
    // The ring list writes each cost in the colour of its material, beside counts that the forge writes in
    // red when they fall short: a red material would read as lacking, even where it costs nothing.
    std::set<std::string> red;
    for (const auto* table : {&excel::Mabi, &excel::Huti, &excel::Fuhuo})
        for (const auto& [id, step] : *table)
            for (const std::string& material : {step->consume_id1, step->consume_id2})
                if (const auto item = excel::Item.find(material); item && item->quality == QUALITY_RED)
                    red.insert(material);
    EXPECT_THAT(red, IsEmpty());
}

TEST_F(TablesAgree, AMonthCardItemLastsAsLongAsItsCard) {
    for (const auto& [id, item] : excel::Item) {
        if (item->clickClosure.size() < 2 || item->clickClosure[0] != Literal("monthCard")) continue;
        const auto card = excel::monthCard.at(static_cast<int>(item->clickClosure[1].integer()));
        if (item->description.find(fmt::format("{}天", card->validTime)) == std::string::npos)
            problems.push_back(fmt::format("Item[{}] says {}, its card lasts {} days", id, item->description,
                                           card->validTime));
    }
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, AVipLevelsBuffPromisesTheAttackOfItsRow) {
    // The buff's tip under the portrait and the VIP window's privileges speak of one bonus.
    for (const auto& [level, vip] : excel::Vip) {
        if (level == vipTrialKey) continue;
        const std::string promised = fmt::format("攻击力+{}", vip->wugongMax);
        const auto buff = excel::Buff.at(vip->buffId);
        if (buff->describ.find(promised) == std::string::npos ||
            vip->welfare_Des.find(promised) == std::string::npos)
            problems.push_back(
                fmt::format("Vip[{}] adds {}; its buff says \"{}\"", level, vip->wugongMax, buff->describ));
    }
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, AVipLevelPromisesTheWarGodThatItUnlocksByTheNameThatHeFightsUnder) {
    int promised = 0;
    for (const auto& [number, god] : excel::Zhanshen) {
        if (god->vipLv == 0) continue;
        ++promised;
        const std::string name = excel::Monster.at(god->monsterId)->name;
        if (excel::Vip.at(god->vipLv)->welfare_Des.find("专属战神<color=#00ff20>" + name + "</color>") ==
            std::string::npos)
            problems.push_back(fmt::format("Vip[{}] does not promise {}, whom it unlocks", god->vipLv, name));
    }
    EXPECT_EQ(promised, 3);
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, TheCastlesButtonOpensOnTheDayAndAtTheLevelOfTheSiegesRowInTheCalendar) {
    EXPECT_EQ(excel::systemOpen.at("emperorWar")->openServerDay, excel::ActivityMgr.at("hcz")->server_day);
    EXPECT_EQ(excel::systemOpen.at("emperorWar")->openLv, excel::ActivityMgr.at("hcz")->level);
}

TEST_F(TablesAgree, EachWarGodIsStrongerThanTheOneUnlockedBeforeIt) {
    // The help texts promise as much.
    for (const auto& [id, god] : excel::Zhanshen)
        if (const auto before = excel::Zhanshen.find(id - 1))
            for (const auto stat : {&ZhanshenRow::life, &ZhanshenRow::attack, &ZhanshenRow::defense,
                                    &ZhanshenRow::recover, &ZhanshenRow::zhandouli})
                if ((*god).*stat <= (*before).*stat) problems.push_back(fmt::format("Zhanshen[{}]", id));
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, AHandbookBossBearsItsMonstersName) {
    for (const auto& [id, entry] : excel::handbook) {
        const auto monster = excel::Monster.find(entry->bossid);
        if (!monster || monster->name != entry->name)
            problems.push_back(fmt::format("Bosstujian/handbook[{}] is {}, its boss {} is {}", id,
                                           entry->name, entry->bossid, monster ? monster->name : "missing"));
    }
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, AGiftPackSaysWhatItHolds) {
    // A pack's description lists its contents a line each, "name×count"; a group that gives each class its
    // own piece is "本职业", the pieces' level, "级", a word and the count.
    std::map<std::string, std::vector<std::string>> contents;
    for (const auto& [key, roll] : excel::libaoMain) {
        std::string& line = contents[roll->monsterId].emplace_back();
        if (roll->dropType != DropType::Group) {
            const auto item = excel::Item.find(roll->dropGroup);
            const auto piece = excel::equipItem.find(roll->dropGroup);
            line = fmt::format("{}×{}",
                               item    ? item->name
                               : piece ? piece->name
                                       : roll->dropGroup,
                               roll->dropMin);
            continue;
        }
        std::set<int> levels;
        for (const auto& [index, candidate] : excel::libaoGroup)
            if (candidate->dropGroup == roll->dropGroup)
                levels.insert(excel::equipItem.at(candidate->itemId)->equipLevel);
        line = levels.size() == 1 ? fmt::format("本职业{}级×{}", *levels.begin(), roll->dropMin) : "";
    }
    const std::string_view heading = "打开后获得：\n";
    for (const auto& [id, pack] : excel::Item) {
        if (pack->clickClosure.empty() || pack->clickClosure[0] != Literal("libao2")) continue;
        ASSERT_TRUE(pack->description.starts_with(heading)) << id;
        std::vector<std::string> listed;
        for (const auto part :
             std::views::split(std::string_view(pack->description).substr(heading.size()), '\n')) {
            std::string line(part.begin(), part.end());
            // The word after the level is for the player: the group gives a piece of each class.
            if (line.starts_with("本职业"))
                if (const auto unit = line.find("级"), times = line.find("×"); unit < times)
                    line.erase(unit + std::string_view("级").size(),
                               times - unit - std::string_view("级").size());
            listed.push_back(line);
        }
        std::vector<std::string> held = contents[id];
        std::ranges::sort(listed);
        std::ranges::sort(held);
        if (listed != held)
            problems.push_back(
                fmt::format("Item[{}] lists {}, holds {}", id, fmt::join(listed, " "), fmt::join(held, " ")));
    }
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, TextsNameOnlyWhatTheWorldHolds) {
    // The world's proper names: its places, people, monsters, what can be gathered, activities and items. A
    // text that writes one of the longer ones with a character changed names something that is not there.
    std::unordered_set<std::u32string> known;
    const auto add = [&known](const std::string& name) {
        known.insert(unicode::decode(withoutMarkup(name)));
    };
    for (const auto& [id, row] : excel::Scene) add(row->name);
    for (const auto& [id, row] : excel::Npc) add(row->name);
    for (const auto& [id, row] : excel::Monster) add(row->name);
    for (const auto& [id, row] : excel::Collect) add(row->name);
    for (const auto& [id, row] : excel::ActivityMgr) add(row->name);
    for (const auto& [id, row] : excel::Item) add(row->name);
    for (const auto& [id, row] : excel::equipItem) add(row->name);
    // Words that stand as they are: another thing than the name that they resemble, or the words with which
    // the become-stronger list names its rows.
    for (const char* word : {"离线挂机", "玄武护体", "守护龙城", "铁匠试练"}) add(word);

    // Each longer name with one of its characters blotted out, the lengths of those names, and every name by
    // its first character.
    std::unordered_map<std::u32string, std::u32string> blotted;
    std::set<std::size_t> lengths;
    std::unordered_map<char32_t, std::vector<std::u32string>> byFirst;
    for (const std::u32string& name : known) {
        if (name.empty()) continue;
        byFirst[name.front()].push_back(name);
        if (count(name, isHan) < 4) continue;
        lengths.insert(name.size());
        for (std::size_t at = 0; at < name.size(); ++at)
            if (isHan(name[at])) blotted.emplace(std::u32string(name).replace(at, 1, 1, U'\0'), name);
    }
    eachShippedRecord([&](const Literal& record, const std::string& place) {
        for (const auto& [key, value] : record.entries()) {
            if (!value.isText()) continue;
            const std::u32string text = unicode::decode(withoutMarkup(value.text()));
            // Where the text writes a name right. A stretch inside such names is not looked at again, nor one
            // that is such a name and a character more.
            std::vector<bool> named(text.size(), false);
            for (std::size_t at = 0; at < text.size(); ++at) {
                const auto names = byFirst.find(text[at]);
                if (names == byFirst.end()) continue;
                for (const std::u32string& name : names->second)
                    if (std::u32string_view(text).substr(at).starts_with(name))
                        std::fill_n(named.begin() + static_cast<std::ptrdiff_t>(at), name.size(), true);
            }
            const auto isNamed = [&named](std::size_t from, std::size_t to) {
                return std::all_of(named.begin() + static_cast<std::ptrdiff_t>(from),
                                   named.begin() + static_cast<std::ptrdiff_t>(to),
                                   [](bool is) { return is; });
            };
            std::set<std::string> found;
            for (std::size_t at = 0; at < text.size(); ++at) {
                for (const std::size_t length : lengths) {
                    const std::size_t end = at + length;
                    if (end > text.size()) break;
                    if (isNamed(at, end) || isNamed(at + 1, end) || isNamed(at, end - 1)) continue;
                    std::u32string word = text.substr(at, length);
                    for (std::size_t gap = 0; gap < length; ++gap) {
                        if (!isHan(word[gap])) continue;
                        const char32_t written = std::exchange(word[gap], U'\0');
                        const auto similar = blotted.find(word);
                        word[gap] = written;
                        if (similar != blotted.end())
                            found.insert(fmt::format("{}.{} writes {} for {}", place, keyText(key),
                                                     unicode::encode(word),
                                                     unicode::encode(similar->second)));
                    }
                }
            }
            problems.insert(problems.end(), found.begin(), found.end());
        }
    });
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TablesAgree, TheHeroArrivesOnOpenGroundWhereItFightsOnItsOwn) {
    // An event's or a dungeon's map is there to fight on: the position line says so from the first step.
    for (const auto& [id, scene] : excel::Scene) {
        if (!scene->isAutoBattle || !scene->canPK) continue;
        const MapModule& map = MapModule::load(scene->mapFile);
        if (const MapArrival* arrival = map.findArrival("1");
            arrival && map.mark().isSafe(arrival->x, arrival->y))
            problems.push_back(fmt::format("Scene[{}] {} starts in a safe zone", id, scene->name));
    }
    EXPECT_THAT(problems, IsEmpty());
}

} // namespace
} // namespace jade
