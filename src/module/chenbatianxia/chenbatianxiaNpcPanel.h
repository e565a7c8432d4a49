#pragma once

#include "module/mission/MissionNpcDialog.h"

namespace jade {

/// The way into the kill-ranking battle, on the events' shared entry template. It does not slide.
class chenbatianxiaNpcPanel : public MissionNpcDialog<chenbatianxiaNpcPanel> {
public:
    /// The NPC that opened it; the panel has no use for it.
    std::string npcId;

private:
    void onShow() override;
    void onEnter() override;
};

} // namespace jade
