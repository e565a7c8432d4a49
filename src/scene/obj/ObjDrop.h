#pragma once

#include "manager/PoolManager.h"
#include "scene/obj/Base.h"

namespace jade {

struct ItemRow;

/// An item that lies on the ground.
class ObjDrop final : public Base {
public:
    static constexpr ObjType type = ObjType::Drop;
    static ObjDrop& popInstance();

    /// Takes the item's name, its picture, and the glow that a rare one has.
    void init(const ItemRow& item);

    ObjType getType() const override { return type; }
    void onEnterScene() override;
    void onExitScene() override;
    bool checkHit(GroundPoint point) const override;
    void onInteraction() override;
    double getHeight() const override;

    std::string itemId;
    std::int64_t itemCnt = 0;

private:
    void Awake() override;
    void pushInstance() override;
    void onAppear() override;

    Ref<SpriteRenderer> icon_, iconShadow_;
    std::string dropEffectId_;
    Ref<Effect> dropEffect_;
};

inline constexpr PoolType<ObjDrop> TYPE_OBJ_DROP{"TYPE_OBJ_DROP", keptObjects};

} // namespace jade
