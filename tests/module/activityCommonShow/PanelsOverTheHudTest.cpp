#include "engine/render/ImageTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "manager/UIManager.h"
#include "module/dailyActivity/DailyActivityMiniPanel.h"
#include "module/mainUI/OnHud.h"
#include "store/TaskManager.h"

namespace jade {
namespace {

/// What of the main screen is drawn where it may be seen: pictures, texts and figures, cut by the masks above
/// them.
std::vector<std::pair<const Node*, Rect>> drawnPieces(const Node& hudLayer) {
    std::vector<std::pair<const Node*, Rect>> pieces;
    for (const Graphic* graphic : hudLayer.getComponentsInChildren<Graphic>()) {
        const Node& node = graphic->node();
        if (graphic->getColor().a == 0) continue;
        if (const auto* image = dynamic_cast<const Image*>(graphic); image && !image->sprite()) continue;
        if (const auto* text = dynamic_cast<const Text*>(graphic); text && text->text().empty()) continue;
        Rect seen = node.worldRect();
        for (const Node* above = node.parent(); above; above = above->parent())
            if (above->getComponent<Mask>()) seen = seen.intersection(above->worldRect());
        if (!seen.empty()) pieces.emplace_back(&node, seen);
    }
    return pieces;
}

/// The window's frame: the largest picture it shows.
Rect frameOf(const Node& window) {
    Rect frame;
    for (const Image* image : window.getComponentsInChildren<Image>()) {
        const Rect rect = image->node().worldRect();
        if (rect.size().x * rect.size().y > frame.size().x * frame.size().y) frame = rect;
    }
    return frame;
}

bool holds(const Rect& outer, const Rect& inner) {
    constexpr float slack = 0.5f;
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

/// The NPCs' panels at the left and the activity popup, each opened as a player meets it, over the main
/// screen.
class PanelsOverTheHud : public OnHud {
protected:
    PanelsOverTheHud() { newcomer.role.lv = 90; }

    /// The names of the main screen's pieces that the window's frame covers only in part.
    std::vector<std::string> cut(const std::string& window) {
        std::vector<std::string> found;
        const Rect frame = frameOf(node(window));
        for (const auto& [piece, seen] : drawnPieces(node("mainUILayer")))
            if (seen.overlaps(frame) && !holds(frame, seen)) found.push_back(piece->name());
        return found;
    }
};

TEST_F(PanelsOverTheHud, ACoveredPieceIsCoveredWhole) {
    receive(server::taskList{});
    struct Case {
        std::string npcId; ///< Empty for the activity popup.
        std::string window;
    };
    const std::vector<Case> cases{
        {"npc_11", "uiLayer/CommonMissionNpc(Clone)"}, // an event's entry, which slides
        {"npc_80", "uiLayer/CommonMissionNpc(Clone)"}, // a boss floor's entry, which does not
        {"npc_72", "uiLayer/CastellanWorship(Clone)"}, // a panel of its own template, which slides
        {"npc_74", "uiLayer/TempleEnter(Clone)"},
        {"npc_50", "uiLayer/UnknownMission(Clone)"},
        {"npc_54", "uiLayer/ReincarnationMission(Clone)"},
        {"npc_9", "topLayer/Task(Clone)"}, // the NPC's own dialog
        {"", "uiLayer/dailyActivityMini(Clone)"},
    };
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        for (const Case& shown : cases) {
            UIManager::closeAllUI();
            if (shown.npcId.empty()) {
                DailyActivityMiniPanel::instance().activityId = "mzrq";
                DailyActivityMiniPanel::instance().cntDown = 60;
                DailyActivityMiniPanel::instance().show();
            } else {
                receive(server::taskOpenNpcPanel{shown.npcId});
            }
            wait(0.3);
            ASSERT_TRUE(this->shown(shown.window)) << shown.window;
            EXPECT_THAT(cut(shown.window), IsEmpty()) << shown.window << " at " << width;
        }
    }
}

TEST_F(PanelsOverTheHud, AVeiledWindowsCloseButtonAndTitleHideNoWordsOfTheMainScreen) {
    // Under the veil the main screen is only darkened and may still be read; what the close button and the
    // title's plate lie over, beyond the frame, is hidden.
    receive(server::taskList{});
    struct Case {
        std::string npcId;
        std::string window;
        std::string close;
    };
    const std::vector<Case> cases{
        {"npc_8", "topLayer/TransferNPC(Clone)", "Close"},
        {"npc_73", "topLayer/kuangdong(Clone)", "close"},
    };
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        for (const Case& shown : cases) {
            UIManager::closeAllUI();
            UIManager::closeTopAllUI();
            receive(server::taskOpenNpcPanel{shown.npcId});
            wait(0.3);
            ASSERT_TRUE(this->shown(shown.window)) << shown.window;
            const Node& window = node(shown.window);
            std::vector<Rect> lying{node(shown.window + "/" + shown.close).worldRect()};
            Rect frame;
            for (const Image* image : window.getComponentsInChildren<Image>()) {
                const auto* target = dynamic_cast<const ImageTarget*>(image);
                if (target && target->url() == "UI/Skin/window_title")
                    lying.push_back(image->node().worldRect());
                if (target && target->url() == "UI/Skin/window") frame = image->node().worldRect();
            }
            ASSERT_EQ(lying.size(), 2u) << shown.window;
            std::vector<std::string> hidden;
            for (const auto& [piece, seen] : drawnPieces(node("mainUILayer")))
                for (const Rect& over : lying)
                    if (piece->getComponent<Text>() && seen.overlaps(over) && !holds(frame, seen))
                        hidden.push_back(piece->name() + " " + piece->get<Text>().text());
            EXPECT_THAT(hidden, IsEmpty()) << shown.window << " at " << width;
        }
    }
}

} // namespace
} // namespace jade
