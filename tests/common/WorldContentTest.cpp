#include "common/CreatureTables.h"
#include "common/MapModule.h"
#include "common/NpcPlacement.h"
#include "common/SceneTables.h"
#include "common/SkillTables.h"
#include "engine/io/Resources.h"
#include "module/BossIllustrated/IllustratedTables.h"

#include <gtest/gtest.h>

namespace jade {
namespace {

/// The shipped maps and tables name one another; these tests follow every such name.
class WorldContent : public testing::Test {
protected:
    static const MapModule& moduleOf(int mapId) { return MapModule::load(excel::Scene.at(mapId)->mapFile); }

    static void expectWalkable(int mapId, double x, double z, std::string_view what) {
        const MapModule& map = moduleOf(mapId);
        const bool isOnMap = std::abs(x) * 2 < map.width() && std::abs(z) * 2 < map.height();
        EXPECT_TRUE(isOnMap && !map.grounds.isWall(x, z)) << what << " on map " << mapId;
    }

    /// An empty name means none.
    void expectFile(const std::string& folder, const std::string& name, const char* extension) {
        const std::string file = folder + name + extension;
        if (!name.empty() && seen_.insert(file).second) EXPECT_TRUE(Resources::instance().read(file)) << file;
    }

private:
    Context context_;
    std::set<std::string> seen_;
};

TEST_F(WorldContent, EveryMapCanBeEnteredAndLeadsSomewhere) {
    for (const auto& [mapId, scene] : excel::Scene) {
        const MapModule& map = moduleOf(mapId);
        ASSERT_TRUE(map.findArrival("1")) << mapId;
        expectFile("Audio/", scene->audio, ".wav");
        for (const auto& [name, portal] : map.portals)
            EXPECT_TRUE(moduleOf(portal.targetMapId().value()).findArrival(portal.gotoEntityId))
                << mapId << name;
        for (const auto& [name, area] : map.monsters)
            EXPECT_TRUE(excel::Monster.contains(area.id)) << area.id;
        for (const auto& [name, thing] : map.collections)
            EXPECT_TRUE(excel::Collect.contains(thing.id)) << thing.id;
        for (const auto& [name, effect] : map.effects) expectFile("Effect/", effect.id, ".json");
        for (const auto& [id, placed] : npc::getMapNpcs(mapId)) {
            EXPECT_TRUE(excel::Npc.contains(id)) << id;
            expectWalkable(mapId, placed.x, placed.z, id);
        }
        if (!scene->transNpc.empty())
            EXPECT_TRUE(npc::getMapNpcs(scene->transNpcMap).contains(scene->transNpc));
    }
    for (const auto& [key, row] : excel::transfer)
        EXPECT_TRUE(row->npcId.empty() ? moduleOf(row->sceneRefId).findArrival(row->destinations) != nullptr
                                       : npc::getMapNpcs(row->sceneRefId).contains(row->npcId))
            << key;
    for (const auto& [key, row] : excel::createMonster) {
        EXPECT_TRUE(excel::Monster.contains(row->monsterId)) << row->monsterId;
        expectWalkable(row->mapId, row->x, row->z, row->monsterId);
    }
}

TEST_F(WorldContent, TheWalkGridAgreesWithWhatIsDrawn) {
    const GroundGrid& village = moduleOf(1).grounds;
    EXPECT_TRUE(village.isWall(1536, 320)) << "the river";
    EXPECT_EQ(village.at(1536, 0), GROUND_OPEN) << "the bridge";
    EXPECT_TRUE(village.isWall(352, 416)) << "inside the herbalist's";
    EXPECT_EQ(village.at(352, 544), GROUND_TRANSPARENT) << "behind its roof";

    const GroundGrid& town = moduleOf(2).grounds;
    EXPECT_EQ(town.at(0, 0), GROUND_SAFE) << "the square";
    EXPECT_FALSE(town.isWall(0, -1568)) << "the gateway";
    EXPECT_TRUE(town.isWall(192, -1568)) << "beside it";
}

TEST_F(WorldContent, CreaturesAndSkillsHaveTheirArt) {
    for (const auto& [id, monster] : excel::Monster) {
        expectFile("", monster->bodyPath(), ".json");
        expectFile("Effect/", monster->dieEffect, ".json");
        for (const std::string& sound : {monster->audios.die, monster->audios.attack})
            expectFile("Audio/", sound, ".wav");
        for (const int skill : monster->skill) EXPECT_TRUE(excel::skill::Skill.contains(skill)) << id;
    }
    for (const auto& [id, look] : excel::playerMonster) EXPECT_TRUE(excel::Monster.contains(id)) << id;
    for (const auto& [id, npc] : excel::Npc) expectFile("", npc->bodyPath(), ".json");
    for (const auto& [id, collect] : excel::Collect) expectFile("", collect->bodyPath(), ".png");
    for (const auto& [id, skill] : excel::skill::Skill) {
        expectFile("", skill->iconPath(), ".png");
        expectFile("Effect/", skill->attackID, ".json");
        expectFile("Audio/", skill->attackAudio, ".wav");
        EXPECT_TRUE(skill->isPassive() || excel::skill::Utility.contains(skill->u1)) << id;
    }
    for (const auto& [id, utility] : excel::skill::Utility) {
        for (const std::string& effect : {utility->flyID, utility->bombID, utility->hitID})
            expectFile("Effect/", effect, ".json");
        expectFile("Audio/", utility->bombAudio, ".wav");
    }
    for (const auto& [id, buff] : excel::Buff) {
        expectFile("UI/Icon/buffIcon/", std::to_string(buff->iconPath), ".png");
        EXPECT_TRUE(excel::BuffCmd.contains(buff->cmd)) << id;
    }
}

TEST_F(WorldContent, AMonsterHasOneFaceWhereverItsNameIsShown) {
    // The portrait (boss frame, handbook) and the body (world, boss hub) are one model seen two ways.
    std::map<int, std::string> bodyOfHead;
    std::map<std::string, int> headOfBody;
    std::map<std::string, std::string> bodyOfName;
    for (const auto& [id, monster] : excel::Monster) {
        EXPECT_EQ(bodyOfHead.try_emplace(monster->head, monster->body).first->second, monster->body) << id;
        EXPECT_EQ(headOfBody.try_emplace(monster->body, monster->head).first->second, monster->head) << id;
        EXPECT_EQ(bodyOfName.try_emplace(monster->name, monster->body).first->second, monster->body)
            << id << " " << monster->name;
    }
    for (const auto& [key, entry] : excel::handbook) {
        const auto boss = excel::Monster.find(entry->bossid);
        EXPECT_TRUE(boss && boss->name == entry->name)
            << key << " " << entry->name << " is " << entry->bossid;
    }
}

TEST_F(WorldContent, TheReviveRuleIsReadByItsKind) {
    const ReviveRule town = excel::Scene.at(2)->revive, ranking = excel::Scene.at(307)->revive;
    EXPECT_EQ(std::tuple(town.gold, town.second), std::tuple(188, 60));
    EXPECT_EQ(std::tuple(ranking.gold, ranking.second), std::tuple(0, 10));
}

} // namespace
} // namespace jade
