#pragma once

#include "wire/Forward.h"

/// A call of a team or a guild to one of its members becomes a broadcast with a link, and for all but the
/// caller an icon on the main screen. One from a map that is in no table is logged and dropped.
namespace jade::Summons {

void announce(const server::teamCall& call);
void announce(const server::guildCall& call);

} // namespace jade::Summons
