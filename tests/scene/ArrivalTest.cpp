#include "Global.h"
#include "common/CreatureTables.h"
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
const std::string miniChat = "mainUILayer/miniChatPanel(Clone)/miniChatNode";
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

    /// The names and trades of the people on the screen, the hero's name with his guild's line over it, and
    /// the bubbles in which each who is near enough to the hero would speak, one for each of his lines.
    std::vector<Reading> readings() {
        GameScene& scene = *context().get<Global>().scene;
        ObjHuman* hero = GameScene::hero();
        hero->guildName = "青龙会";
        hero->refreshNameBar();
        BubbleBox* bubble = nullptr;
        scene.npcList().forEach([&](Base& each) {
            if (auto* npc = dynamic_cast<ObjNpc*>(&each); npc && npc->bubble) bubble = npc->bubble.get();
        });
        std::vector<std::pair<ObjNpc*, std::string>> lines;
        scene.npcList().forEach([&](Base& each) {
            auto* npc = dynamic_cast<ObjNpc*>(&each);
            if (!npc || std::hypot(npc->x - hero->x, npc->z - hero->z) >= speakingDistance) return;
            for (const auto& [id, row] : excel::BubbleMsg)
                if (npc->row->bubbleGroupId > 0 && row->groupID == npc->row->bubbleGroupId)
                    lines.emplace_back(npc, row->msg);
        });
        std::vector<Reading> found;
        if (bubble) {
            const std::string said = bubble->find<Text>("Text").text();
            for (const auto& [npc, line] : lines) {
                bubble->find<Text>("Text").setText(line);
                frame();
                bubble->update(*npc);
                found.push_back({npc->row->name + "'s bubble " + line, npc, bubble->node().worldRect()});
            }
            bubble->find<Text>("Text").setText(said);
        }
        found.push_back({hero->name, hero, inked(hero->nameBar->find<Text>("Text"))});
        scene.npcList().forEach([&](Base& each) {
            auto* npc = dynamic_cast<ObjNpc*>(&each);
            if (!npc || !npc->nameBar || !npc->nameBar->node().isShown()) return;
            const Node& bar = npc->nameBar->node();
            found.push_back({npc->row->name, npc, textBox(bar.find<Node>("Text"))});
            if (const Node& plate = bar.find<Node>("npcTitleBg"); plate.isShown() && plate.getScale().x != 0)
                found.push_back({npc->headTitle, npc, plate.worldRect()});
        });
        return found;
    }

    /// What of the main screen lies over the world: its own pieces but the body of the unfolded chat, which
    /// covers what it covers whole, the next feature's badge, and the toasts and floats of the moment.
    std::vector<std::pair<const Node*, Rect>> hudPieces() {
        std::vector<std::pair<const Node*, Rect>> hud;
        for (const auto& piece : drawnPieces(node("mainUILayer")))
            if (piece.first->path() != "Canvas/" + miniChat) hud.push_back(piece);
        if (shown(nextFeature)) hud.emplace_back(&node(nextFeature), node(nextFeature).worldRect());
        if (Node* toasts = find("topLayer/Tip(Clone)"))
            for (const auto& piece : drawnPieces(*toasts)) hud.push_back(piece);
        return hud;
    }

    /// Nothing that is read stands under the main screen, or is cut by the edge of the screen, and no bubble
    /// lies on another's name.
    void expectClear(const std::string& state) {
        for (const int width : {960, 1280, 1600}) {
            setScreen(width, 720);
            frame(2);
            const std::string where = fmt::format(" at {}, {}", width, state);
            const std::vector<std::pair<const Node*, Rect>> hud = hudPieces();
            const Rect screen = node("mainUILayer/MainUI(Clone)").worldRect();
            const std::vector<Reading> seen = readings();
            int inSight = 0;
            for (const Reading& reading : seen) {
                if (!reading.box.overlaps(screen)) continue;
                ++inSight;
                EXPECT_EQ(reading.box.intersection(screen), reading.box) << reading.what << " cut" << where;
                for (const auto& [piece, box] : hud)
                    EXPECT_FALSE(reading.box.overlaps(box))
                        << reading.what << " under " << piece->path() << where;
                for (const Reading& other : seen)
                    EXPECT_FALSE(other.owner != reading.owner && reading.box.overlaps(other.box))
                        << reading.what << " over " << other.what << where;
            }
            EXPECT_GE(inSight, 1) << "the hero" << where;
        }
    }
};

TEST_F(Arrival, WhatTheVillagersShowStandsClearOfTheMainScreenAndOfEachOther) {
    // Whoever is near enough speaks in his turn.
    (void)waitUntil(
        [&] {
            bool spoken = false;
            context().get<Global>().scene->npcList().forEach(
                [&](const Base& each) { spoken |= dynamic_cast<const Obj&>(each).bubble.get() != nullptr; });
            return spoken;
        },
        12);
    console("remind zhanshen");
    wait(1);
    expectClear("the bar open");
    click(activityBar + "/open");
    for (const std::string key : {"lack_medicine", "new_mail", "achieve"}) console("remind " + key);
    wait(1);
    expectClear("the bar folded, with the reminders");
    click(activityBar + "/open");
    wait(14); // The function menu goes down, and the chat comes up.
    ASSERT_TRUE(shown(miniChat));
    expectClear("the chat");
    click(miniChat + "/switch");
    wait(0.5);
    expectClear("the chat unfolded");
    click(miniChat + "/switch");
    wait(0.5);
    // A new level brings its floats, and the server two toasts.
    console("lv 81");
    receive(server::pfErr{"背包已满，请先整理背包"});
    receive(server::noticeNotEnoughMoney{});
    receive(server::noticeGain{"获得 回城石 x3"});
    wait(0.5);
    expectClear("the toasts");
}

} // namespace
} // namespace jade
