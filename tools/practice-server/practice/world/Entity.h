#pragma once

#include "engine/core/Ref.h"
#include "practice/world/Point.h"
#include "practice/world/Ticks.h"

namespace jade::practice {

class Zone;

/// Anything on a map that a client is told of.
class Entity : public Object {
public:
    explicit Entity(Point start);

    ObjId id() const { return id_; }
    Point position() const { return position_; }
    bool isOnMap() const { return static_cast<bool>(zone_); }
    /// Throws unless it is on a map.
    Zone& zone() const;
    bool sharesZoneWith(const Entity& other) const { return zone_ && zone_ == other.zone_; }

    /// Sends a record about it, with this tick, to those who have it in view.
    void show(const aoi::Record& record) const;

    /// Its part in a tick.
    virtual void act() {}
    /// Comes after everything has acted: the time to show what has changed.
    virtual void report() {}
    /// What a client gets when this comes into view.
    virtual aoi::Record introduction() const = 0;
    virtual bool isSeenFromAnywhere() const { return false; }

protected:
    Point position_;

private:
    friend class Zone;

    ObjId id_;
    Ref<Zone> zone_;
};

} // namespace jade::practice
