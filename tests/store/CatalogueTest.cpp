/*
 * Walks the loaded tables and checks that whatever a row refers to can be found: ids among the
 * items, pictures and sounds among the resources, upgrade rows under their computed keys. The
 * walks over files and rewards first gather names in a set, so a name shared by many rows is
 * tested once. The loops run on after a failed EXPECT, which is why the row's id is traced or
 * printed with it. Only the first case overrides a table, to show which of two tables wins.
 */
#include "common/Drop.h"
#include "common/RewardTables.h"
#include "engine/io/Resources.h"
#include "module/equipBaptize/BaptizeTables.h"
#include "module/fashion/FashionTables.h"
#include "module/forging/ForgingTables.h"
#include "module/rewardHall/SignInTables.h"
#include "store/BagManager.h"
#include "store/SuitTables.h"
#include "support/ClientTest.h"
#include "utils/CoreTables.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

#include <set>

namespace jade {
namespace {

using Catalogue = ClientTest;
using testing::AnyOf;

TEST_F(Catalogue, AnIdIsLookedUpAsEquipmentFirst) {
    // Puts a row into Item under an id that equipItem also has. The answer must carry the
    // equipment's type and name, not those of this row.
    TableStore::applyOverride("Item", TableLiteral::parse(R"(equip_1 = {name = "假的", type = 3})"));
    const auto row = BagManager::getItemDataById("equip_1");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->type, TYPE_EQUIP);
    EXPECT_NE(row->name, "假的");
    EXPECT_FALSE(BagManager::getItemDataById("item_nowhere"));
    EXPECT_EQ(BagManager::getItemColor("item_nowhere").hex, BagManager::colorValue(QUALITY_WHITE));
}

/// Every class finds a piece of every quality for each of its main areas, and one at least for the others.
TEST_F(Catalogue, RowsKeepToTheirRangesAndEachClassHasAWholeLadder) {
    const auto checkCommon = [](const ItemRow& row) {
        EXPECT_GE(row.quality, QUALITY_WHITE);
        EXPECT_LE(row.quality, QUALITY_ORANGE);
        // A row may set its own color only from QUALITY_RED upwards.
        EXPECT_TRUE(!row.color || row.quality >= QUALITY_RED);
    };
    for (const auto& [id, row] : excel::Item) {
        SCOPED_TRACE(id);
        checkCommon(*row);
        EXPECT_THAT(row->type, AnyOf(TYPE_PROP, TYPE_USE, TYPE_DRUGS));
    }
    std::map<std::pair<Job, Area>, std::set<Quality>> ladder;
    for (const auto& [id, piece] : excel::equipItem) {
        SCOPED_TRACE(id);
        checkCommon(*piece);
        EXPECT_EQ(piece->type, TYPE_EQUIP);
        EXPECT_GE(piece->areaOfBody, AREA_WEAPON);
        EXPECT_LE(piece->areaOfBody, AREA_FASHION);
        EXPECT_LE(piece->initStars, piece->maxStars);
        EXPECT_LE(piece->maxStars, 12);
        // A piece that suits several classes is entered for each of them.
        for (const Job job : allJobs)
            if (piece->suits(job)) ladder[{job, piece->areaOfBody}].insert(piece->quality);
    }
    const std::set<Quality> everyQuality{QUALITY_WHITE,  QUALITY_GREEN, QUALITY_BLUE,
                                         QUALITY_PURPLE, QUALITY_RED,   QUALITY_ORANGE};
    for (const Job job : allJobs) {
        for (int area = AREA_WEAPON; area <= AREA_FASHION; ++area) {
            SCOPED_TRACE(fmt::format("class {} area {}", int(job), area));
            // The subscript creates an empty set where no piece was found, so a gap fails the
            // comparison below instead of passing unseen.
            const std::set<Quality>& qualities = ladder[{job, Area(area)}];
            if (area <= AREA_BRACELET && area != AREA_MEDAL)
                EXPECT_EQ(qualities, everyQuality);
            else
                EXPECT_FALSE(qualities.empty());
        }
    }
}

TEST_F(Catalogue, EveryPictureAndSoundThatARowNamesExists) {
    std::set<std::string> files;
    for (const auto& table : {excel::Item, excel::equipItem}) {
        for (const auto& [id, row] : table) {
            files.insert(row->iconPath() + ".png");
            if (!row->dropIcon.empty()) files.insert("UI/Icon/Items/" + row->dropIcon + ".png");
            if (!row->audio.empty()) files.insert("Audio/" + row->audio + ".wav");
            // A model number of 0 stands for no model, just as an empty dropIcon or audio names no
            // file; iconPath is required of every row.
            for (const int model : {row->modelId, row->femodelId})
                if (model != 0) files.insert(fmt::format("UI/roleModel/{}.png", model));
        }
    }
    for (const auto& [key, tier] : excel::equipShenSuit)
        files.insert("UI/Icon/suitIcon/" + tier->icon + ".png");
    for (const std::string& file : files) EXPECT_TRUE(Resources::instance().read(file)) << file;
}

TEST_F(Catalogue, EveryUpgradeThatAPieceAllowsHasItsRow) {
    for (const auto& [id, piece] : excel::equipItem) {
        SCOPED_TRACE(id);
        const Area area = piece->areaOfBody;
        if (piece->maxStars > 0 && BagManager::isNotFurnace(area)) {
            // Strengthening rows are kept by class, so a jobId below JOB_WARRIOR is raised to it
            // before the key is made. The row looked up is the one for maxStars.
            EXPECT_TRUE(excel::equipStreng.contains(
                strengKey(std::max(piece->jobId, JOB_WARRIOR), area, piece->maxStars)));
        }
        // Both checks are implications: a piece without ghost levels, or one that cannot be
        // washed, needs no row.
        EXPECT_TRUE(piece->ghostNum == 0 || excel::equipGhost.contains(ghostKey(area, piece->ghostNum)));
        EXPECT_TRUE(!piece->isBaptize || excel::equipBaptizeMax.contains(baptizeMaxKey(*piece)));
    }
}

TEST_F(Catalogue, EveryRewardIsAnItemAndEveryPackHoldsSomething) {
    std::set<std::string> ids;
    const auto add = [&](const RewardList& list) {
        for (const RewardItem& entry : list) ids.insert(entry.itemId);
    };
    for (const auto& [key, row] : excel::Reward) add(row->list);
    for (const auto& [key, row] : excel::CndReward) add(row->reward.value());
    for (const auto& [key, row] : excel::SignIn) ids.insert(row->itemId);
    for (const auto& [key, row] : excel::AutoUse) ids.insert(row->itemId);
    // An outfit's key is itself an item id, and its price is a reward list of further items.
    for (const auto& [key, row] : excel::ShiZhuang) {
        ids.insert(key);
        add(row->conusme);
    }
    for (const auto& sheet : {excel::collectDropGroup, excel::libaoGroup, excel::monsterDropItemGroup,
                              excel::monsterDropEquipGroup})
        for (const auto& [key, row] : sheet) ids.insert(row->itemId);
    // The main sheets are resolved by getDrop, and a missing drop adds no ids here. Whether a pack
    // that a player opens has a drop at all is checked in the loop over Item.
    for (const auto& sheet :
         {excel::collectDropMain, excel::libaoMain, excel::monsterDropItemMain, excel::monsterDropEquipMain})
        for (const auto& [key, row] : sheet)
            add(drop::getDrop(JOB_MASTER, row->monsterId).value_or(RewardList{}));
    for (const auto& [id, row] : excel::Item) {
        // The first element of clickClosure names the action. For "libao" the item given is the
        // second element of spobj; "libao2" and "giftUse" instead need a drop under the item's own
        // id.
        const Literal action = row->clickClosure.empty() ? Literal() : row->clickClosure[0];
        if (action == "libao") ids.insert(row->spobj.at(1).text());
        EXPECT_TRUE((action != "libao2" && action != "giftUse") || drop::getDrop(JOB_TAOIST, id)) << id;
    }
    // The lookup covers equipment as well as plain items, so ids from both kinds of reward can
    // share the set.
    for (const std::string& id : ids) EXPECT_TRUE(BagManager::getItemDataById(id)) << id;
}

} // namespace
} // namespace jade
