#include "practice/world/Entity.h"

#include "practice/world/Zone.h"

namespace jade::practice {
namespace {

/// Ids are unique in the whole world, so that a player keeps one from map to map.
struct Ids : Singleton<Ids> {
    ObjId last = 0;
};

} // namespace

Entity::Entity(Point start) : position_(start), id_(++Ids::instance().last) {}

Zone& Entity::zone() const {
    return *zone_;
}

void Entity::show(const aoi::Record& record) const {
    if (zone_) zone_->show(id_, record);
}

} // namespace jade::practice
