#pragma once

#include "practice/world/Point.h"

#include <string>
#include <vector>

namespace jade::practice {

class Zone;

/// Where a map's module or `excel::createMonster` puts monsters, or gatherables, of one kind.
struct Spawn {
    std::string id;
    int count = 1;
    Point centre, size;
};

std::vector<Spawn> monsterSpawnsOf(int mapId);
std::vector<Spawn> gatherableSpawnsOf(int mapId);

/// Brings in all of those.
void populate(Zone& zone, bool monstersReturn);

/// Has this many figures, and no more, stroll around the point, dressed as players. They only walk.
void setCrowd(Zone& zone, Point centre, int count);

} // namespace jade::practice
