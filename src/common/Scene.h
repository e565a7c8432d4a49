#pragma once

#include "common/ObjectSet.h"

#include <unordered_map>

namespace jade {

/// The objects that the server has put on a map, by their ids.
class Scene : public ScriptBehaviour {
public:
    /// Null when there is none.
    Base* find(ObjId id) const;
    /// Null also when it is of another kind.
    template <class Kind>
    Kind* find(ObjId id) const {
        Base* object = find(id);
        return object ? object->as<Kind>() : nullptr;
    }
    const ObjectSet& list() const { return list_; }

    int mapId = 0;

protected:
    /// False, with nothing done, when the id is taken.
    bool add(Base& object);
    /// Does nothing unless the object is the one under its id.
    void del(Base& object);

private:
    ObjectSet list_;
    std::unordered_map<ObjId, Ref<Base>> byId_;
};

} // namespace jade
