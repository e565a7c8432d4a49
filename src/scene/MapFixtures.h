#pragma once

namespace jade {

class GameScene;
struct SceneRow;

/// Adds what belongs to the map itself: its NPCs, its portals and its ambient effects. A faulty one is logged
/// and left out, so that the player can still enter.
void placeMapFixtures(GameScene& scene, const SceneRow& row);

} // namespace jade
