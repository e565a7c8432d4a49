#include "Global.h"
#include "module/bubble/BubbleBox.h"
#include "module/nameBar/NameBarBase.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "scene/obj/ObjNpc.h"
#include "support/DrawnPieces.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

const std::string activityBar = "mainUILayer/MainUI(Clone)/btnActivity(Clone)";
const std::string nextFeature = "uiLayer/SystemOpenNoticePanel(Clone)/NoticeOpen";
/// How near the hero a figure must stand to speak.
constexpr double speakingDistance = 350;

/// Something that a player reads over the world.
struct Reading {
    std::string what;
    const Obj* owner;
    Rect box;
};

/// A label is wider than its text, which stands in its middle.
Rect textBox(const Node& label) {
    const Rect box = label.worldRect();
    const float halfWidth = label.get<Text>().preferredWidth() / 2;
    return {{box.center().x - halfWidth, box.min.y}, {box.center().x + halfWidth, box.max.y}};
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

    /// The names and trades of the people on the screen, the hero's name, and the bubble in which each who is
    /// near enough to the hero would speak.
    std::vector<Reading> readings() {
        GameScene& scene = *context().get<Global>().scene;
        const ObjHuman* hero = GameScene::hero();
        std::vector<Reading> found{{hero->name, hero, textBox(hero->nameBar->find<Node>("Text"))}};
        BubbleBox* bubble = nullptr;
        scene.npcList().forEach([&](Base& each) {
            if (auto* npc = dynamic_cast<ObjNpc*>(&each); npc && npc->bubble) bubble = npc->bubble.get();
        });
        EXPECT_TRUE(bubble) << "nobody has spoken";
        scene.npcList().forEach([&](Base& each) {
            auto* npc = dynamic_cast<ObjNpc*>(&each);
            if (!npc || !npc->nameBar || !npc->nameBar->node().isShown()) return;
            const Node& bar = npc->nameBar->node();
            found.push_back({npc->row->name, npc, textBox(bar.find<Node>("Text"))});
            if (const Node& plate = bar.find<Node>("npcTitleBg"); plate.isShown() && plate.getScale().x != 0)
                found.push_back({npc->headTitle, npc, plate.worldRect()});
            if (bubble && npc->row->bubbleGroupId > 0 &&
                std::hypot(npc->x - hero->x, npc->z - hero->z) < speakingDistance) {
                bubble->update(*npc);
                found.push_back({npc->row->name + "'s bubble", npc, bubble->node().worldRect()});
            }
        });
        return found;
    }
};

TEST_F(Arrival, WhatTheVillagersShowStandsClearOfTheMainScreenAndOfEachOther) {
    ASSERT_TRUE(waitUntil(
        [&] {
            bool spoken = false;
            context().get<Global>().scene->npcList().forEach(
                [&](const Base& each) { spoken |= dynamic_cast<const Obj&>(each).bubble.get() != nullptr; });
            return spoken;
        },
        12));
    for (const bool isBarOpen : {true, false}) {
        if (!isBarOpen) click(activityBar + "/open");
        for (const int width : {960, 1280, 1600}) {
            setScreen(width, 720);
            frame(2);
            const std::string where = fmt::format(" at {}{}", width, isBarOpen ? "" : ", the bar folded");
            std::vector<std::pair<const Node*, Rect>> hud = drawnPieces(node("mainUILayer"));
            ASSERT_TRUE(shown(nextFeature));
            hud.emplace_back(&node(nextFeature), node(nextFeature).worldRect());
            const Rect screen = node("mainUILayer/MainUI(Clone)").worldRect();
            const std::vector<Reading> seen = readings();
            EXPECT_GE(seen.size(), 7u) << where;
            for (const Reading& reading : seen) {
                if (!reading.box.overlaps(screen)) continue;
                EXPECT_EQ(reading.box.intersection(screen), reading.box) << reading.what << " cut" << where;
                for (const auto& [piece, box] : hud)
                    EXPECT_FALSE(reading.box.overlaps(box))
                        << reading.what << " under " << piece->name() << where;
                for (const Reading& other : seen)
                    EXPECT_FALSE(other.owner != reading.owner && reading.box.overlaps(other.box))
                        << reading.what << " over " << other.what << where;
            }
        }
    }
}

} // namespace
} // namespace jade
