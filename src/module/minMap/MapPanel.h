#pragma once

#include "component/Window.h"

#include <optional>
#include <span>

namespace jade {

class MapMarkers;
class Text;
struct Pointer;

/// The map window: the whole map with markers on it. A tap on it sends the hero there.
class MapPanel : public Window<MapPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/minMap/Map";

    static bool visible() { return ifShown() != nullptr; }
    /// Takes the map that has just been built: its sides in world units, and the node of its sprites.
    static void drawMinMap(int width, int height, Node& pictures);

    void updateMapName();
    /// Lays the darkness, the NPCs and the portals of the current map.
    void updteMapImg();
    void updateRolePos();
    /// Replaces the path that is shown. Its points are the world's, and the last is the goal.
    void showFootprint(std::span<const double> pathX, std::span<const double> pathZ);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void Update() override;

    void showPicture();
    void showStoneCounts();
    void updateMonstersAndHuman();
    void synchronizationHero();
    void onTap(const Pointer& pointer);
    void showTarget(bool isShown);
    void stopHeroMove();

    Ref<MapMarkers> markers_;
    Ref<Node> heroNode_;
    Ref<Node> targetNode_;
    Ref<Node> light_;
    Ref<Text> targetLabel_;

    double targetX_ = 0, targetY_ = 0; ///< Where the last path that was shown ends.
    std::optional<Vec2> drawnRolePos_;
};

} // namespace jade
