#pragma once

#include "manager/PoolManager.h"
#include "scene/obj/Base.h"

namespace jade {

/// A spell that stays on the ground, such as a wall of fire: a cluster of looping effects.
class ObjMagic final : public Base {
public:
    static constexpr ObjType type = ObjType::Magic;
    static ObjMagic& popInstance();

    /// Lays the effects out around its position. A layout that is not known shows nothing.
    void init(int magicType, std::int64_t effectID);

    ObjType getType() const override { return type; }
    void onExitScene() override;

private:
    void pushInstance() override;

    std::vector<Ref<Effect>> pieces_;
};

inline constexpr PoolType<ObjMagic> TYPE_OBJ_MAGIC{"TYPE_OBJ_MAGIC", keptObjects};

} // namespace jade
