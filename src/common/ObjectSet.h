#pragma once

#include "scene/obj/Base.h"

namespace jade {

/// Objects in no particular order: quick to walk, and quick to join and leave. An object is in one at most.
class ObjectSet {
public:
    bool contains(const Base& object) const {
        const std::optional<std::size_t>& place = object.placeInSet_;
        return place && *place < objects_.size() && objects_[*place] == &object;
    }
    void insert(Base& object);
    /// False when it was not in the set.
    bool erase(Base& object);

    /// `visit` may take the object that it is given out of the set.
    template <class Visit>
    void forEach(Visit visit) const {
        for (std::size_t place = objects_.size(); place-- > 0;)
            if (place < objects_.size()) visit(*objects_[place]);
    }
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref<Base>> objects_;
};

} // namespace jade
