#pragma once

#include "common/CreatureTables.h"
#include "common/obj/Obj.h"
#include "manager/PoolManager.h"

namespace jade {

/// Somebody who belongs to the map. The server sends no record of them, so they have no id.
class ObjNpc final : public Obj {
public:
    static constexpr ObjType type = ObjType::Npc;
    static ObjNpc& popInstance();

    ObjType getType() const override { return type; }
    void onEnterScene() override;
    void onFrame() override {}
    void onInteraction() override;
    double getHeight() const override;
    /// Brings the task mark over its head up to date.
    void setNpcState();

    std::string npcId;
    RowPtr<NpcRow> row;
    std::string headTitle;

private:
    void pushInstance() override;
    void onLateUpdate() override;
    void onAppear() override;
    void faceHero();

    double lastFaceTime_ = 0;
};

inline constexpr PoolType<ObjNpc> TYPE_OBJ_NPC{"TYPE_OBJ_NPC", keptObjects};

} // namespace jade
