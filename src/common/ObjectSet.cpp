/*
 * Keeps objects in a packed vector and stores each one's index in the object itself, so that
 * joining, leaving and testing need no search.
 */
#include "common/ObjectSet.h"

#include "engine/core/Failure.h"

namespace jade {

void ObjectSet::insert(Base& object) {
    ensure(!object.isInScene(), "{} is in the scene already", object.node().name());
    object.placeInSet_ = objects_.size();
    objects_.emplace_back(object);
}

bool ObjectSet::erase(Base& object) {
    if (!contains(object)) return false;
    const std::size_t place = *object.placeInSet_;
    // The last object moves into the freed place. It may be the erased object itself, so the index
    // is reset only afterwards.
    objects_.back()->placeInSet_ = place;
    std::swap(objects_[place], objects_.back());
    objects_.pop_back();
    object.placeInSet_.reset();
    return true;
}

} // namespace jade
