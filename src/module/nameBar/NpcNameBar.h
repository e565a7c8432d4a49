#pragma once

#include "module/nameBar/NameBarBase.h"

namespace jade {

class ObjNpc;

/// An NPC's name, under either its trade or the mark of a task that it waits for.
class NpcNameBar : public NameBarBase {
public:
    static constexpr auto uiPath = "UI/Prefab/NpcNameBar";
    static constexpr NameBarKind kind = NameBarKind::Npc;

    NpcNameBar() : NameBarBase(kind, -20) {}
    static NpcNameBar* popInstance() { return pop<NpcNameBar>(); }

    /// `setNpcState` follows it.
    void init(const ObjNpc& npc);
    /// 0 for no task.
    void setNpcState(int state);

private:
    void setTitle(std::string_view title);

    std::string headTitle_;
};

} // namespace jade
