#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace jade {

using ByteBuffer = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

} // namespace jade
