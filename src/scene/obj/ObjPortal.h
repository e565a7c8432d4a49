#pragma once

#include "scene/obj/Effect.h"

namespace jade {

/// Marks the place where the server moves a player on to another map.
class ObjPortal final : public Effect {
public:
    static constexpr ObjType type = ObjType::ObjPortal;
    static ObjPortal& popInstance();

    ObjType getType() const override { return type; }

    bool hasName = false; ///< Whether it shows where it leads.

private:
    void pushInstance() override;
    void onAppear() override;
};

inline constexpr PoolType<ObjPortal> TYPE_OBJ_PORTAL{"TYPE_OBJ_PORTAL", keptObjects};

} // namespace jade
