/*
 * Shows the name of a boss over its tomb with a countdown to its return, rewritten at most twice a
 * second. `reviveMonster` and `lifeTime` have to be set before the tomb appears.
 */
#include "scene/obj/ObjTomb.h"

#include "module/nameBar/OtherNameBar.h"
#include "scene/GameScene.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr double countdownInterval = 0.5;

} // namespace

ObjTomb& ObjTomb::popInstance() {
    return PoolManager::take(TYPE_OBJ_TOMB);
}

void ObjTomb::pushInstance() {
    reviveMonster = nullptr;
    name.clear();
    PoolManager::push(TYPE_OBJ_TOMB, *this);
}

void ObjTomb::onAppear() {
    if (!reviveMonster) return;
    updateName();
    showPlainName();
}

void ObjTomb::onFrame() {
    Effect::onFrame();
    // The bar test also keeps out a tomb without a monster, for which `onAppear` makes no bar and
    // `updateName` would read a null row.
    if (!nameBar || getScene().now() - lastSecTime_ < countdownInterval) return;
    updateName();
    barAs<OtherNameBar>()->setName(name);
}

void ObjTomb::updateName() {
    lastSecTime_ = getScene().now();
    name = fmt::format("{}\n<color=#ff0000>复活倒计时:{}</color>", reviveMonster->name,
                       StringUtil::formatSecondsToString(lifeTime - Timer::now()));
}

} // namespace jade
