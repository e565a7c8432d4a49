#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"
#include "engine/core/Geometry.h"
#include "manager/UILayer.h"

#include <array>

namespace jade {

class AnyClick;
class Node;

/// Who is steering. Nothing clicks a task by itself outside `normal`.
enum class UIState { normal = 1, newSystemOpen, userGuide };

/// Owns the canvas and its layers, the click catcher and the light circle, and closes windows in bulk.
class UIManager : public Singleton<UIManager> {
public:
    UIManager();

    /// Builds the layers. The canvas itself is there before, for the loading screen.
    static void init();
    /// Where the paths in tables start.
    static Node& canvas();
    static Node& layer(UILayer which);
    static void setLayersVisible(bool visible);

    /// Calls back at the next click anywhere, which nothing else then gets. Replaces an earlier request.
    static void startAnyClick(Callback<> callback, int sortOrder = 1);
    static void closeAnyClick();

    /// Takes a scene's light setting: 0 for daylight, 1 for a small circle, 2 for a large one.
    static void showLightByValue(int light);
    /// Takes the hero's place on the screen.
    static void moveLigh(Vec2 position);
    static void bossDeath();

    /// Closes what is on the HUD and window layers, in silence, and the screen-wide click catcher that a
    /// popup of theirs may be waiting on, which the catcher's callback closes as if the screen had been
    /// tapped.
    static void closeAllUI();
    /// The same for the top layer.
    static void closeTopAllUI();
    /// False for the permanent panels, which both of those leave alone.
    static bool isNeedClose(const Node& child);

    UIState uiState = UIState::normal;

private:
    Ref<Node> canvas_;
    std::array<Ref<Node>, 8> layers_;
    Ref<Node> lightNode_;
    Ref<AnyClick> anyClick_;

    static void releaseAnyClick();
};

} // namespace jade
