#pragma once

#include "component/Grid.h"
#include "component/Window.h"

namespace jade {

/// The way into the kill-ranking battle, on the events' shared entry template. It does not slide.
class chenbatianxiaNpcPanel : public Window<chenbatianxiaNpcPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/CommonMissionNpc/CommonMissionNpc";

    /// The NPC that opened it; the panel has no use for it.
    std::string npcId;

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void onEnter();

    std::vector<Ref<Grid>> gridList;
};

} // namespace jade
