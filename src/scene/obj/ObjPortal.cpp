/*
 * Shows the portal's name only if `hasName` is set, and clears that on return to the pool so the
 * next use starts without one.
 */
#include "scene/obj/ObjPortal.h"

namespace jade {

ObjPortal& ObjPortal::popInstance() {
    return PoolManager::take(TYPE_OBJ_PORTAL);
}

void ObjPortal::pushInstance() {
    hasName = false;
    PoolManager::push(TYPE_OBJ_PORTAL, *this);
}

void ObjPortal::onAppear() {
    if (hasName) showPlainName();
}

} // namespace jade
