#include "Global.h"
#include "common/CreatureTables.h"
#include "common/MapModule.h"
#include "common/NpcPlacement.h"
#include "common/SceneTables.h"
#include "manager/UIManager.h"
#include "module/bubble/BubbleBox.h"
#include "module/nameBar/NameBarBase.h"
#include "module/task/TaskTables.h"
#include "scene/CameraCtrl.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "scene/obj/ObjHuman.h"
#include "scene/obj/ObjNpc.h"
#include "support/DrawnPieces.h"
#include "support/OnPracticeServer.h"

#include <set>

namespace jade {
namespace {

const std::string activityBar = "mainUILayer/MainUI(Clone)/btnActivity(Clone)";
const std::string miniChat = "mainUILayer/miniChatPanel(Clone)/miniChatNode";
const std::string nextFeature = "uiLayer/SystemOpenNoticePanel(Clone)/NoticeOpen";
const std::string toastPanel = "topLayer/Tip(Clone)";
/// How near the hero a figure must stand to speak.
constexpr double speakingDistance = 350;
/// Where a walk to an NPC ends, as the server has it: so far on his left, or on his right where a wall stands
/// there, and so far behind him.
constexpr double talkingDistance = 140, talkingLift = 32;
/// Half the width of a figure, in world units.
constexpr double halfFigure = 24;

/// Something that a player reads or looks at over the world. A figure may stand partly behind the main screen
/// or beyond the edge of the screen, as the world does; what is read may not.
struct Reading {
    enum Kind { Words, Bubble, Figure };

    std::string what;
    const Obj* owner;
    Rect box;
    Kind kind = Words;
};

/// A piece of the main screen, and whether it only passes, as a toast does.
struct HudPiece {
    const Node* node;
    Rect box;
    bool isPassing;
};

/// A label is wider than its text, which stands in its middle.
Rect textBox(const Node& label) {
    const Rect box = label.worldRect();
    const float halfWidth = label.get<Text>().preferredWidth() / 2;
    return {{box.center().x - halfWidth, box.min.y}, {box.center().x + halfWidth, box.max.y}};
}

/// A box of the world, where it is seen on the canvas.
Rect onCanvas(Vec2 low, Vec2 high) {
    return {CameraCtrl::worldToScreenPoint(low.x, low.y), CameraCtrl::worldToScreenPoint(high.x, high.y)};
}

/// The buildings that carry a sign over the door, as the art draws them: their picture's height, how far
/// above the front edge the plaque's middle stands, the letters' size and count. The front edge lies 16
/// above the foot of the picture.
struct Sign {
    std::string_view building;
    float tall, above, size;
    int letters;
};
constexpr Sign signs[]{
    {"herbalist", 290, 112, 17, 2}, {"smithy", 290, 112, 17, 3},      {"store", 290, 112, 17, 2},
    {"inn", 410, 112, 17, 4},       {"palace", 490, 272, 24, 3},      {"temple", 490, 272, 24, 3},
    {"gate", 440, 266, 20, 2},      {"villageArch", 270, 162, 20, 3}, {"arch", 270, 162, 20, 4},
};

/// The signs of the map's buildings.
std::vector<Reading> signsOf(const MapModule& map) {
    std::vector<Reading> found;
    for (const MapBuilding& building : map.buildings)
        for (const Sign& sign : signs)
            if (building.assetPath == "Map/Building/general/" + std::string(sign.building)) {
                const float scale = building.scaleY * 1.25f;
                const Vec2 middle{building.x, building.y + (16 - sign.tall / 2 + sign.above) * scale};
                const Vec2 half = Vec2(sign.letters * sign.size / 2 + 7, sign.size * 0.72f) * scale;
                found.push_back({std::string(sign.building) + "'s sign", nullptr,
                                 onCanvas(middle - half, middle + half)});
            }
    return found;
}

/// The hero where every hero begins, the village square, with the main screen as full as it gets: every
/// feature open, the task tracker filled, two countdowns under the activity buttons.
class Arrival : public OnPracticeServer {
protected:
    void SetUp() override {
        OnPracticeServer::SetUp();
        for (const char* line : {"lv 80", "activity zskd 300", "offer 9000"}) console(line);
        openAllFeatures();
        wait(3);
    }

    /// The figure of an NPC, his name and the plate of his trade, and, if he is near enough to the hero to
    /// speak, the bubble of each of his lines.
    std::vector<Reading> shownBy(ObjNpc& npc) {
        const std::string& name = npc.row->name;
        std::vector<Reading> found{{name + "'s figure", &npc,
                                    onCanvas({npc.displayX - halfFigure, npc.displayZ},
                                             {npc.displayX + halfFigure, npc.displayZ + npc.getHeight()}),
                                    Reading::Figure}};
        if (npc.nameBar && npc.nameBar->node().isShown()) {
            const Node& bar = npc.nameBar->node();
            found.push_back({name, &npc, textBox(bar.find<Node>("Text"))});
            if (const Node& plate = bar.find<Node>("npcTitleBg"); plate.isShown() && plate.getScale().x != 0)
                found.push_back({npc.headTitle, &npc, plate.worldRect()});
        }
        const ObjHuman& hero = *GameScene::hero();
        if (npc.row->bubbleGroupId <= 0 || std::hypot(npc.x - hero.x, npc.z - hero.z) >= speakingDistance)
            return found;
        if (!bubble_) {
            bubble_ = BubbleBox::create();
            UIManager::layer(UILayer::barLayer).addChild(*bubble_);
        }
        for (const auto& [id, row] : excel::BubbleMsg)
            if (row->groupID == npc.row->bubbleGroupId) {
                bubble_->find<Text>("Text").setText(row->msg);
                frame();
                bubble_->update(npc);
                found.push_back(
                    {name + "'s bubble " + row->msg, &npc, bubble_->node().worldRect(), Reading::Bubble});
            }
        bubble_->pushInstance();
        return found;
    }

    /// The hero's name with his guild's line over it, and what every NPC in sight shows.
    std::vector<Reading> readings() {
        ObjHuman* hero = GameScene::hero();
        hero->guildName = "青龙会";
        hero->refreshNameBar();
        std::vector<Reading> found{{hero->name, hero, inked(hero->nameBar->find<Text>("Text"))}};
        context().get<Global>().scene->npcList().forEach([&](Base& each) {
            if (auto* npc = dynamic_cast<ObjNpc*>(&each); npc && CameraCtrl::canView(npc->x, npc->z))
                std::ranges::move(shownBy(*npc), std::back_inserter(found));
        });
        return found;
    }

    /// What of the main screen lies over the world: its own pieces but the body of the unfolded chat, which
    /// covers what it covers whole, the next feature's badge, and the toasts of the moment.
    std::vector<HudPiece> hudPieces() {
        std::vector<HudPiece> hud;
        for (const auto& [piece, box] : drawnPieces(node("mainUILayer")))
            if (piece->path() != "Canvas/" + miniChat) hud.push_back({piece, box, false});
        if (shown(nextFeature)) hud.push_back({&node(nextFeature), node(nextFeature).worldRect(), false});
        if (Node* tips = find(toastPanel))
            for (const auto& [piece, box] : drawnPieces(*tips)) hud.push_back({piece, box, true});
        return hud;
    }

    /// Nothing that is read stands under the main screen, or is cut by the edge of the screen; a toast may
    /// pass over what the NPCs show for a moment, but not over the hero's name. No bubble lies on another's
    /// name, nor on a sign. Gives what was seen whole.
    std::set<std::string> expectClear(const std::string& where, const std::vector<Reading>& seen) {
        const std::vector<HudPiece> hud = hudPieces();
        const Rect screen = node("mainUILayer/MainUI(Clone)").worldRect();
        const std::vector<Reading> shownSigns = signsOf(MapModule::load(sceneRow().mapFile));
        std::set<std::string> whole;
        for (const Reading& reading : seen) {
            if (!reading.box.overlaps(screen)) continue;
            const bool isRead = reading.kind != Reading::Figure;
            const bool isCut = reading.box.intersection(screen) != reading.box;
            EXPECT_FALSE(isRead && isCut) << reading.what << " cut" << where;
            bool isCovered = false;
            for (const auto& [piece, box, isPassing] : hud)
                if (reading.box.overlaps(box) && !(isPassing && reading.owner != GameScene::hero())) {
                    isCovered = true;
                    EXPECT_FALSE(isRead) << reading.what << " under " << piece->path() << where;
                }
            if (!isCut && !isCovered) whole.insert(reading.what);
            if (reading.kind != Reading::Bubble) continue;
            for (const Reading& other : seen)
                EXPECT_FALSE(other.owner != reading.owner && other.kind == Reading::Words &&
                             reading.box.overlaps(other.box))
                    << reading.what << " over " << other.what << where;
            for (const Reading& sign : shownSigns)
                EXPECT_FALSE(reading.box.overlaps(sign.box))
                    << reading.what << " over " << sign.what << where;
        }
        return whole;
    }

    /// The scene row of the map that the hero is on.
    static const SceneRow& sceneRow() { return *excel::Scene.at(MapManager::instance().getMapId()); }

    Ref<BubbleBox> bubble_;
};

TEST_F(Arrival, WhatTheVillagersShowStandsClearOfTheMainScreenAndOfEachOther) {
    // The elder of the first task greets the newcomer on the first screen, whole, with all that he may say,
    // and others stand about the square. Three reminders stacked at once reach down to his feet on the wider
    // screens, and no further.
    const auto expectElderInSight = [&](const std::string& state, bool areFeetCovered = false) {
        for (const int width : {960, 1280, 1600}) {
            setScreen(width, 720);
            frame(2);
            const std::string where = fmt::format(" at {}, {}", width, state);
            const std::vector<Reading> seen = readings();
            const std::set<std::string> whole = expectClear(where, seen);
            int elderParts = 0;
            std::set<const Obj*> people;
            for (const Reading& reading : seen) {
                const auto* npc = dynamic_cast<const ObjNpc*>(reading.owner);
                const bool isElder = npc && npc->npcId == "npc_1";
                const bool isFigure = reading.kind == Reading::Figure;
                if (isFigure && (whole.contains(reading.what) || (isElder && areFeetCovered)))
                    people.insert(reading.owner);
                if (!isElder) continue;
                ++elderParts;
                EXPECT_TRUE(whole.contains(reading.what) || (isFigure && areFeetCovered))
                    << reading.what << where;
            }
            EXPECT_GE(elderParts, 3 + 7) << where; // His figure, name, trade and lines.
            EXPECT_GE(people.size(), 2u) << where;
            EXPECT_TRUE(whole.contains(GameScene::hero()->name)) << where;
        }
    };
    console("remind zhanshen");
    wait(1);
    expectElderInSight("the bar open");
    click(activityBar + "/open");
    for (const std::string key : {"lack_medicine", "new_mail", "achieve"}) console("remind " + key);
    wait(1);
    expectElderInSight("the bar folded, with the reminders", true);
    click(activityBar + "/open");
    wait(14); // The function menu goes down, and the chat comes up.
    ASSERT_TRUE(shown(miniChat));
    expectElderInSight("the chat");
    click(miniChat + "/switch");
    wait(0.5);
    expectElderInSight("the chat unfolded");
    click(miniChat + "/switch");
    wait(0.5);
    // A new level brings its floats, and the server two toasts, which pass over the square.
    console("lv 81");
    receive(server::pfErr{"背包已满，请先整理背包"});
    receive(server::noticeNotEnoughMoney{});
    receive(server::noticeGain{"获得 回城石 x3"});
    wait(0.5);
    expectElderInSight("the toasts");
}

/// Where a walk to an NPC ends, on his left or, where a wall stands there, on his right, he stands clear of
/// the main screen with his name and his words, on every map that a task leads to, before his window opens
/// and once it is closed. The extra NPCs of the town stand where the table of extra placements puts them, and
/// the camera follows the hero.
TEST_F(Arrival, EveryNpcThatATaskLeadsToStandsClearOfTheMainScreenBesideTheHero) {
    std::set<std::pair<int, std::string>> goals;
    for (const auto& [id, row] : excel::Task)
        if (!row->taskData.npcRefId.empty()) goals.emplace(row->sceneRefId, row->taskData.npcRefId);
    ASSERT_GE(goals.size(), 10u);
    for (const auto& [mapId, npcId] : goals) {
        const NpcPlacement& placement = npc::getMapNpcs(mapId).at(npcId);
        int sides = 0;
        for (const double side : {-1.0, 1.0}) {
            const double x = placement.x + side * talkingDistance, z = placement.z + talkingLift;
            const bool isNewMap = MapManager::instance().getMapId() != mapId;
            console(fmt::format("map {} {} {}", mapId, std::lround(x), std::lround(z)));
            wait(isNewMap ? 4 : 1.5); // A town is built over many frames.
            // Where a wall or a house stands, the walk ends on his other side.
            if (std::hypot(GameScene::hero()->x - x, GameScene::hero()->z - z) > 32) continue;
            ++sides;
            ObjNpc* npc = nullptr;
            context().get<Global>().scene->npcList().forEach([&](Base& each) {
                if (auto* found = dynamic_cast<ObjNpc*>(&each); found && found->npcId == npcId) npc = found;
            });
            ASSERT_TRUE(npc) << npcId;
            for (const int width : {960, 1280, 1600}) {
                setScreen(width, 720);
                frame(2);
                const std::string where = fmt::format(" at {}, the hero on the {} of {} on map {}", width,
                                                      side < 0 ? "left" : "right", npcId, mapId);
                std::vector<Reading> seen = shownBy(*npc);
                const std::set<std::string> whole = expectClear(where, seen);
                for (const Reading& reading : seen)
                    EXPECT_TRUE(whole.contains(reading.what)) << reading.what << where;
                const ObjHuman& hero = *GameScene::hero();
                seen.push_back({hero.name, &hero, inked(hero.nameBar->find<Text>("Text"))});
                expectClear(where, seen); // His words pass the hero's name.
            }
            break;
        }
        EXPECT_GE(sides, 1) << npcId << " on map " << mapId;
    }
}

} // namespace
} // namespace jade
