#pragma once

#include "common/CreatureTables.h"
#include "common/obj/Obj.h"
#include "manager/PoolManager.h"
#include "scene/obj/Looks.h"
#include "scene/obj/LoopingSound.h"

namespace jade {

/// A monster, or something that a player has summoned.
class ObjMonster final : public Obj {
public:
    static constexpr ObjType type = ObjType::Monster;
    static ObjMonster& popInstance();

    ObjType getType() const override { return type; }
    void onEnterScene() override;
    void onActionChange(Action action) override;
    void onInteraction() override;
    void onBeHit() override;
    double getHeight() const override;
    void refreshNameBar() override;
    /// A blow has taken the last of its health.
    void onDie();

    MonsterQuality quality() const { return row->quality; }

    std::string monsterId;
    RowPtr<MonsterRow> row;
    ObjId ownerId = 0; ///< The player who summoned it.

private:
    void pushInstance() override;
    void onLateUpdate() override;
    void onAppear() override;
    void onDisappear() override;
    void dressAsMonster();
    void dressAsPlayer(const PlayerMonsterRow& look);
    std::optional<NameColor> nameColor() const;

    bool showNameBar_ = false; ///< Otherwise it has one only after a hit.
    std::optional<double> lastBeHitTime_;
    LoopingSound runAudio_;
};

inline constexpr PoolType<ObjMonster> TYPE_OBJ_MONSTER{"TYPE_OBJ_MONSTER", 150};

} // namespace jade
