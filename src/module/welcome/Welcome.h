#pragma once

namespace jade::Welcome {

// Where an opening scene would be made ready, and played to a role of level 1. This edition has none.

inline void init() {}
inline void play() {}

} // namespace jade::Welcome
