#include "StaysFlat.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

STAYS_FLAT(bossBorn, client.receive(server::bossforeshowBossBorn{"monster_10017", 221}))

} // namespace
} // namespace jade
