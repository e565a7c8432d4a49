#pragma once

#include "common/CreatureTables.h"
#include "scene/obj/Effect.h"

namespace jade {

/// What a boss leaves behind, with the time until it is back.
class ObjTomb final : public Effect {
public:
    static constexpr ObjType type = ObjType::ObjTomb;
    static ObjTomb& popInstance();

    ObjType getType() const override { return type; }
    void onFrame() override;

    RowPtr<MonsterRow> reviveMonster; ///< Without one there is no countdown.
    double lifeTime = 0;              ///< When it is back, by the timer's clock.

private:
    void pushInstance() override;
    void onAppear() override;
    void updateName();

    double lastSecTime_ = 0;
};

inline constexpr PoolType<ObjTomb> TYPE_OBJ_TOMB{"TYPE_OBJ_TOMB", keptObjects};

} // namespace jade
