#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Window.h"

namespace jade {

/// Writes under each wine's slot its name in the colour of its quality (the texts "wineName1" to "wineName3"
/// of `names`), and with `held` the count that the bag holds.
void nameWines(const Node& names, bool held);

/// The bonfire's wines, which the NPC beside it offers: how many the guild may still drink, and the three
/// wines that the player holds.
class GuildFireDecPanel : public Window<GuildFireDecPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildFireDecPanel";

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    CellList<Grid> wines_{TYPE_GRID};
};

} // namespace jade
