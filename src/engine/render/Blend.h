#pragma once

#include <cstdint>

namespace jade::blend {

/// Rows of 0xAARRGGBB pixels, their alpha not multiplied in, drawn onto an opaque screen of the same layout.
/// What is written to the screen is opaque.

/// Puts `count` pixels of `source` over those of `screen`, their alpha first multiplied by `alpha` / 255.
void row(std::uint32_t* screen, const std::uint32_t* source, int count, int alpha = 255);

/// Puts `colour`, by its own alpha, over `count` pixels of `screen`.
void fill(std::uint32_t* screen, int count, std::uint32_t colour);

} // namespace jade::blend
