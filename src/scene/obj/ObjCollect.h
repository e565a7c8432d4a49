/*
 * Declares a pooled object that stands still: it has no work per frame, shows a picture and a
 * plain name, and passes taps on.
 */
#pragma once

#include "common/obj/Obj.h"
#include "manager/PoolManager.h"

namespace jade {

/// Ore or a herb, for gathering.
class ObjCollect final : public Obj {
public:
    // Base::as compares this with getType before it casts, so the two must agree.
    static constexpr ObjType type = ObjType::Collect;
    static ObjCollect& popInstance();

    /// Takes the path of its picture.
    void init(std::string_view res);

    ObjType getType() const override { return type; }
    void onFrame() override {}
    bool checkHit(GroundPoint point) const override;
    void onInteraction() override;
    double getHeight() const override { return 8; }

    std::string collectId;

private:
    void Awake() override;
    void pushInstance() override;
    void onLateUpdate() override {}
    // May run again after a hit; showPlainName then keeps the present bar.
    void onAppear() override { showPlainName(); }

    Ref<SpriteRenderer> icon_;
};

inline constexpr PoolType<ObjCollect> TYPE_OBJ_COLLECT{"TYPE_OBJ_COLLECT", keptObjects};

} // namespace jade
