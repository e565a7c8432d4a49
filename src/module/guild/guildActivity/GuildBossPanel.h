#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "module/guild/GuildModelView.h"

namespace jade {

class UISprite;

/// The guild's boss: its figure, its drops, the price of calling it, and the button that calls it or goes
/// to it.
class GuildBossPanel : public GuildTabOf<GuildBossPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildBossPanel";

    void onInit() override;
    void recovery() override;
    void hide() override;
    void clearData() override;

private:
    void updateBossData();
    void release();

    Ref<UISprite> model_;
    CellList<Grid> drops_{TYPE_GRID};
};

/// The bonfire's tab: add fire, or go to it, with the wines that may be drunk there.
class GuildFirePanel : public GuildTabOf<GuildFirePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildFirePanel";

    void onInit() override;
    void recovery() override;
    void hide() override {}
    void clearData() override {}

private:
    CellList<Grid> wines_{TYPE_GRID};
};

} // namespace jade
