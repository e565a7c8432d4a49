/*
 * Lays five looping effects out in a cross around a spot, and takes them out of the scene when the
 * object leaves it. `init` reads the position while it places the pieces, so the position has to
 * be set first.
 */
#include "scene/obj/ObjMagic.h"

#include "scene/GameScene.h"
#include "scene/obj/Effect.h"

namespace jade {
namespace {

constexpr int crossType = 0;
constexpr GroundPoint cross[] = {{0, 0}, {-40, -40}, {40, -40}, {-40, 40}, {40, 40}};

} // namespace

ObjMagic& ObjMagic::popInstance() {
    return PoolManager::take(TYPE_OBJ_MAGIC);
}

void ObjMagic::pushInstance() {
    PoolManager::push(TYPE_OBJ_MAGIC, *this);
}

void ObjMagic::init(int magicType, std::int64_t effectID) {
    if (magicType != crossType) return;
    for (const GroundPoint offset : cross) {
        Effect& piece = *pieces_.emplace_back(Effect::popInstance());
        piece.init(effectPath(effectID), getScene().currentTick(), Effect::Show::looping());
        piece.addAt(x + offset.x, z + offset.z);
    }
}

void ObjMagic::onExitScene() {
    // `del` needs a living piece, so the scene lets go of them before the list drops its
    // references.
    for (const Ref<Effect>& piece : pieces_) getScene().del(*piece);
    pieces_.clear();
    Base::onExitScene();
}

} // namespace jade
