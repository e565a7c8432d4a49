/*
 * Hands the map window and a pushed reminder to the STAYS_FLAT check.
 */
#include "StaysFlat.h"
#include "module/minMap/MapPanel.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

STAYS_FLAT(map, MapPanel::instance().show())
STAYS_FLAT(pushReminders, client.receive(server::privatepushMsg{"bag_full"}))

} // namespace
} // namespace jade
