#pragma once

#include <vector>

namespace jade {

/// Gives back the room that a vector kept from longer contents once it holds far less. A text that showed a
/// long string once would otherwise keep the room for it for as long as it lives.
template <class T>
void releaseSpareRoom(std::vector<T>& items) {
    if (items.capacity() > 2 * items.size() + 32) items.shrink_to_fit();
}

} // namespace jade
