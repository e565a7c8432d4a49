#pragma once

namespace jade {

/// Whom a player's attacks may hit: nobody, those outside the team, the guild or the camp, or everybody.
enum PkMode : int { PK_PEACE = 1, PK_TEAM, PK_GUILD, PK_CAMP, PK_ALL };

} // namespace jade
