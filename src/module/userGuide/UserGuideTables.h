#pragma once

#include "engine/core/Geometry.h"
#include "utils/Table.h"

namespace jade {

/// The node that points at the main task in the tracker while the hero is idle.
inline constexpr int trackerGuide = 1000;
/// The node that points at the button of the task dialog.
inline constexpr int dialogGuide = 1500;
/// The node that tells of a VIP trial.
inline constexpr int vipTrialGuide = 38;

/// Where a part of a display goes.
struct GuidePlace {
    float x = 0, y = 0;
    float w = 0, h = 0;
    float rotate = 0;
    float moveX = 0, moveY = 0; ///< How far an arrow swings.
    float scaleX = 1;
    ROW_FIELDS(x, y, w, h, rotate, moveX, moveY, scaleX)

    Vec2 position() const { return {x, y}; }
    Vec2 size() const { return {w, h}; }
};

/// Something that a node draws round its control.
struct GuideDisplayType {
    enum class Kind { None, Click, Player, Arrow, ClickEffect };

    Kind type = Kind::None;
    std::string text;
    GuidePlace playerData, arrowData, decData;
    float x = 0, y = 0; ///< Of a click effect.
    float w = 0, h = 0; ///< Of a click frame.
    ROW_FIELDS(type, text, playerData, arrowData, decData, x, y, w, h)
};

/// Something that is done as a node starts.
struct GuideEventType {
    enum class Kind { None, OpenMenus, StopHero, OpenNpc, OpenFeature };

    Kind type = Kind::None;
    std::string npcId;
    std::string id; ///< The feature's key.
    int tab = 0;
    ROW_FIELDS(type, npcId, id, tab)
};

struct UserGuideRow {
    // What starts the node, besides the node before it.
    std::string openSystem;  ///< The window of this template is shown.
    std::string newSystemId; ///< This feature is unlocked.
    int playerLv = 0;        ///< The hero reaches exactly this level.
    std::string taskId;      ///< This step of the story is in the first of `taskState`; with 3, is over.
    std::vector<int> taskState;

    std::string guideCom; ///< The path of the button or toggle, from the canvas.
    std::vector<GuideDisplayType> display;
    std::vector<GuideEventType> eventData;
    int nextNode = 0;
    int isTop = 1; ///< Despite the name, 1 draws it with its control, and anything else over every window.
    int isTimeOut = 1; ///< Unless 0, the control is clicked for a player who does not.

    // The client has no use for these.
    std::string fubenId;
    int isSave = 1, saveNode = 1, isEnd = 0;

    ROW_FIELDS(openSystem, newSystemId, playerLv, taskId, taskState, guideCom, display, eventData, nextNode,
               isTop, isTimeOut, fubenId, isSave, saveNode, isEnd)
};

namespace excel::userGuide {
inline constexpr Table<int, UserGuideRow> userGuide{"userGuide/userGuide"};
}

} // namespace jade
