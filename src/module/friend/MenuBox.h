#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "module/friend/PlayerMenu.h"

#include <vector>

namespace jade {

class FriendMenuBut;
class Node;

/// What the two windows of the player menu share: the player's name over a grid of buttons, in a frame that
/// grows with them.
class MenuBox {
public:
    /// The actions for a relation, or the opener's own where the relation has none.
    static std::vector<MenuAction> actionsFor(RelationType sType, std::vector<MenuAction> customButList);

    MenuBox() = default;
    /// Makes every button, in the window's frame "Bg". `onAction` runs after the action of any of them.
    explicit MenuBox(Node& window, const Callback<>& onAction = {});

    void fill(const MenuUserData& player, const std::vector<MenuAction>& actions);
    void resize(Vec2 frame, Vec2 list);
    std::size_t shownButtons() const;

private:
    Ref<Node> frame_, list_;
    Vec2 frameSize_{0}, listSize_{0}; ///< As the template has them.
    std::vector<Ref<FriendMenuBut>> buttons_;
};

} // namespace jade
