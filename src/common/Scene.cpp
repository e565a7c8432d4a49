/*
 * Keeps objects both by id and in an ObjectSet, and tells them when they enter or leave.
 */
#include "common/Scene.h"

namespace jade {

Base* Scene::find(ObjId id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second.get();
}

bool Scene::add(Base& object) {
    if (!byId_.try_emplace(object.id, object).second) return false;
    list_.insert(object);
    object.onEnterScene();
    return true;
}

void Scene::del(Base& object) {
    // Comes first, so that an object outside this scene cannot remove the one that holds the same
    // id here.
    if (!list_.erase(object)) return;
    byId_.erase(object.id);
    object.onExitScene();
}

} // namespace jade
