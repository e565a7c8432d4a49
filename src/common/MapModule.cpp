/*
 * Reads map files into MapModule objects and keeps them by name in one shared store. The first
 * load of a name parses and checks the file through readModule, and later calls return the stored
 * module. The lookups then work on that data, giving a portal's target as a number and an arrival
 * point by its id.
 */
#include "common/MapModule.h"

#include "engine/core/Context.h"
#include "engine/core/StringMap.h"
#include "engine/io/Resources.h"
#include "utils/TableLiteral.h"

#include <charconv>

namespace jade {
namespace {

struct LoadedMaps : Singleton<LoadedMaps> {
    StringMap<MapModule> byName;
};

MapModule readModule(std::string_view name) {
    constexpr int mostCells = 50000;
    const Literal file = TableLiteral::parseResource(fmt::format("map/{}", name));
    ensure(!file.isNil(), "there is no map module \"{}\"", name);
    for (const char* key :
         {"buildings", "cellHeight", "cellWidth", "effects", "grounds", "npcs", "portals", "tiles"})
        ensure(!file[key].isNil(), "the map module \"{}\" lacks {}", name, key);
    auto map = readAs<MapModule>(file);
    for (const int cells : {map.cellWidth, map.cellHeight})
        ensure(cells > 0 && cells < mostCells, "the map module \"{}\" has a side of {} cells", name, cells);
    return map;
}

} // namespace

std::optional<int> MapPortal::targetMapId() const {
    int mapId = 0;
    const char* end = gotoMapId.data() + gotoMapId.size();
    // Both results are tested below: "12a" parses as 12 but stops before the end, while an empty
    // or overflowing id sets the error.
    const auto [stop, error] = std::from_chars(gotoMapId.data(), end, mapId);
    return error == std::errc() && stop == end ? std::optional(mapId) : std::nullopt;
}

const MapModule& MapModule::load(std::string_view name) {
    auto& loaded = LoadedMaps::instance().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    // readModule throws before anything is stored, so a name that failed is read again at the next
    // call.
    return loaded.emplace(name, readModule(name)).first->second;
}

bool MapModule::exists(std::string_view name) {
    return LoadedMaps::instance().byName.contains(name) ||
           Resources::instance().read(fmt::format("map/{}.table", name)).has_value();
}

const MapArrival* MapModule::findArrival(std::string_view id) const {
    // Compares the id inside each entry, not the key it is filed under.
    for (const auto& [name, arrival] : destinations)
        if (arrival.id == id) return &arrival;
    return nullptr;
}

} // namespace jade
