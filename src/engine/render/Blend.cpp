#include "engine/render/Blend.h"

#include <algorithm>
#include <cstring>

namespace jade::blend {
namespace {

// Four pixels at a time, each channel widened to 16 bits: the compiler turns these into the processor's
// vector instructions, whichever it has. On x86 the loops are built twice, once for processors with 256-bit
// vectors, and the loader picks the one that the processor can run. All of it is in line in them, so these
// types never cross a call.
#pragma clang diagnostic ignored "-Wpsabi"
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Wide = std::uint16_t __attribute__((vector_size(32)));

#if defined(__x86_64__) && defined(__clang__)
#define WIDER_WHERE_IT_CAN __attribute__((target_clones("avx2", "default")))
#else
#define WIDER_WHERE_IT_CAN
#endif

constexpr std::uint32_t opaque = 0xff000000;
constexpr std::uint64_t twoAlphas = 0xff000000'ff000000;

/// x / 255, rounded, for x up to 255 * 255.
template <class T>
[[gnu::always_inline]] inline T byTwoFiftyFive(T x) {
    return (x + 1 + (x >> 8)) >> 8;
}

[[gnu::always_inline]] inline Wide widened(const std::uint32_t* pixels) {
    Bytes bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    return __builtin_convertvector(bytes, Wide);
}

/// Each pixel's alpha in all four of its channels.
[[gnu::always_inline]] inline Wide alphasOf(Wide pixels) {
    return __builtin_shufflevector(pixels, pixels, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
}

[[gnu::always_inline]] inline void store(std::uint32_t* screen, Wide pixels) {
    constexpr Bytes alphas{0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff};
    const Bytes bytes = __builtin_convertvector(pixels, Bytes) | alphas;
    std::memcpy(screen, &bytes, sizeof bytes);
}

/// Four pixels mixed by the weights of the first, 0 to 255 in each channel.
[[gnu::always_inline]] inline Wide mixed(Wide over, Wide under, Wide weights) {
    return byTwoFiftyFive(over * weights + under * (Wide{} + 255 - weights));
}

[[gnu::always_inline]] inline std::uint32_t mixed(std::uint32_t over, std::uint32_t under,
                                                  std::uint32_t weight) {
    std::uint32_t result = opaque;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t a = over >> shift & 0xff, b = under >> shift & 0xff;
        result |= byTwoFiftyFive(a * weight + b * (255 - weight)) << shift;
    }
    return result;
}

template <bool isFaded>
[[gnu::always_inline]] inline void rowOf(std::uint32_t* screen, const std::uint32_t* source, int count,
                                         int alpha) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        std::uint64_t halves[2];
        std::memcpy(halves, source + i, sizeof halves);
        const std::uint64_t alphas = (halves[0] | halves[1]) & twoAlphas;
        if (alphas == 0) continue; // Most of a sprite is air.
        if (!isFaded && (halves[0] & halves[1] & twoAlphas) == twoAlphas) {
            std::memcpy(screen + i, source + i, 4 * sizeof *source);
            continue;
        }
        const Wide over = widened(source + i);
        Wide weights = alphasOf(over);
        if (isFaded) weights = byTwoFiftyFive(weights * static_cast<std::uint16_t>(alpha));
        store(screen + i, mixed(over, widened(screen + i), weights));
    }
    for (; i < count; ++i) {
        const std::uint32_t weight = isFaded ? byTwoFiftyFive((source[i] >> 24) * alpha) : source[i] >> 24;
        screen[i] = mixed(source[i], screen[i], weight);
    }
}

[[gnu::always_inline]] inline void fillOf(std::uint32_t* screen, int count, std::uint32_t colour) {
    const std::uint32_t weight = colour >> 24;
    if (weight == 0xff) {
        std::fill(screen, screen + count, colour);
        return;
    }
    if (weight == 0) return;
    const std::uint32_t four[4] = {colour, colour, colour, colour};
    const Wide over = widened(four), weights = alphasOf(over);
    int i = 0;
    for (; i + 4 <= count; i += 4) store(screen + i, mixed(over, widened(screen + i), weights));
    for (; i < count; ++i) screen[i] = mixed(colour, screen[i], weight);
}

WIDER_WHERE_IT_CAN void fillAnyWidth(std::uint32_t* screen, int count, std::uint32_t colour) {
    fillOf(screen, count, colour);
}

WIDER_WHERE_IT_CAN void rowAnyWidth(std::uint32_t* screen, const std::uint32_t* source, int count,
                                    int alpha) {
    if (alpha >= 255)
        rowOf<false>(screen, source, count, 255);
    else if (alpha > 0)
        rowOf<true>(screen, source, count, alpha);
}

} // namespace

// Clang builds a function once for each processor only where no declaration came before, as the header's do;
// so these hand over to the ones above.
void row(std::uint32_t* screen, const std::uint32_t* source, int count, int alpha) {
    rowAnyWidth(screen, source, count, alpha);
}

void fill(std::uint32_t* screen, int count, std::uint32_t colour) {
    fillAnyWidth(screen, count, colour);
}

} // namespace jade::blend
