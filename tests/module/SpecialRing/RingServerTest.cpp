/*
 * Plays the rings against a practice server that answers the requests, so buying, forging, dying
 * and travelling run through to their results. settle() follows the clicks that send something, so
 * that the answers are in before the checks. The setup leaves the ring window open, and tests that
 * need the world behind it close it first.
 */
#include "common/NpcPlacement.h"
#include "manager/EventManager.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/SpecialRing/SpecialRingModel.h"
#include "module/furnace/FurnacePanel.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "scene/obj/ObjHuman.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"

#include <cmath>

namespace jade {
namespace {

const std::string window = "uiLayer/SpecialRingPanel(Clone)";
const std::string forge = window + "/SpecialRingAttr(Clone)";

/// The warrior "甲" with money to spend and ring debris in the bag.
class RingsOnServer : public OnPracticeServer {
protected:
    void SetUp() override {
        OnPracticeServer::SetUp();
        // Ten debris are enough for the first ring of either kind, which costs 3 and no elite; the
        // gold pays for the elite packs.
        for (const char* line : {"lv 60", "gold 100000", "item item_tjsp 10"}) console(line);
        EventManager::Notify(events::openSpecialRingPanel);
        settle();
    }
    std::string worn(Area area) {
        const ItemPtr ring = PlayerManager::getEquipByArea(area);
        return ring ? ring->id : "";
    }
};

TEST_F(RingsOnServer, ElitePacksBoughtAndUsedPayForTheParalysisRing) {
    click(window + "/elite1/btnBuy");
    click(window + "/elite2/btnBuy");
    settle();
    EXPECT_EQ(SpecialRingModel::getRingElite(), 110);
    EXPECT_EQ(BagManager::getPropExistTotal("item_ztejiejh"), 0) << "used at once";

    // The first ring takes 3 of the 10 debris and no elite, leaving 7 and 110. The second takes 60
    // elite and leaves 50, short of the 70 that the third costs, so the last click changes
    // nothing.
    click(forge + "/upSteps");
    settle();
    EXPECT_EQ(worn(AREA_TOJUE), "equip_zs_mabi_1_1");
    EXPECT_EQ(text(window + "/header/txtRingName"), "1阶1星麻痹戒指");
    EXPECT_EQ(text(forge + "/txtDebris"), "特戒碎片(<color=#00FF00FF>7</color>/0)");
    EXPECT_EQ(text(forge + "/txtElite"), "特戒精华(<color=#00FF00FF>110</color>/60)");
    click(forge + "/upSteps");
    settle();
    EXPECT_EQ(worn(AREA_TOJUE), "equip_zs_mabi_1_2");
    EXPECT_EQ(SpecialRingModel::getRingElite(), 50);

    click(forge + "/upSteps");
    settle();
    EXPECT_THAT(toasts(), Contains("特戒精华不足"));
    EXPECT_EQ(worn(AREA_TOJUE), "equip_zs_mabi_1_2");
}

TEST_F(RingsOnServer, TheRevivalRingRaisesTheHeroWhereHeFellAndThenRests) {
    click(window + "/Resurgence");
    click(forge + "/upSteps");
    settle();
    ASSERT_EQ(worn(AREA_TOJUE2), "equip_zs_fuhuo_1_1");
    click(window + "/Close");

    console("hurt 2000000000");
    wait(1);
    EXPECT_GT(GameScene::hero()->hp(), 0);
    EXPECT_FALSE(shown("topLayer/RelivePanel(Clone)"));
    EXPECT_EQ(SpecialRingModel::ringCd(), 380) << "the first revival ring rests 380 s";
    wait(3);
    // 380 - 3 = 377 seconds, which is 6 minutes and 17 seconds.
    EXPECT_EQ(text("**/skill/sRing/time"), "06:17");

    // The same blow within the cooldown: the ring does not act, so the revival panel appears.
    console("hurt 2000000000");
    wait(1.5);
    EXPECT_TRUE(shown("topLayer/RelivePanel(Clone)")) << "still resting";
}

TEST_F(RingsOnServer, AMeritLinkFliesTheHeroToItsNpc) {
    click(window + "/Close");
    FurnacePanel::instance().show();
    FurnacePanel::instance().setTabView(FurnacePanel::JADE);
    frame();
    click("uiLayer/FurnacePanel(Clone)/jadeView/switchBtn");
    click("uiLayer/FurnacePanel(Clone)/MeritsScroll/Viewport/Content/#1");
    ASSERT_TRUE(waitUntil([] { return MapManager::instance().mapId == 3; }));
    wait(2);
    // Fetched after the map change, so that the position read is the one on map 3.
    const ObjHuman& hero = *GameScene::hero();
    const NpcPlacement& keeper = npc::getMapNpcs(3).at("npc_78");
    // Measured on the ground plane, x and z, leaving height out.
    EXPECT_LT(std::hypot(hero.x - keeper.x, hero.z - keeper.z), 200) << "beside the secret realm's NPC";
}

} // namespace
} // namespace jade
