/*
 * Builds a silent WAV file in memory, for tests that need a sound of a known length.
 */
#pragma once

#include <cstdint>
#include <string>

namespace jade {

/// A WAV file of silence: one channel, 8,000 one-byte samples a second.
inline std::string silentWav(double seconds) {
    constexpr std::uint32_t rate = 8000;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const auto number = [](std::uint32_t value, int bytes) {
        std::string littleEndian;
        for (; bytes > 0; --bytes, value >>= 8) littleEndian += static_cast<char>(value & 0xff);
        return littleEndian;
    };
    // The 36 counts the header bytes after the size field. Half a second has 4,000 samples, a size
    // field of 4,036 and 4,044 bytes in all. Unsigned 8-bit samples rest at 0x80, not at zero.
    return "RIFF" + number(36 + samples, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) +
           number(rate, 4) + number(rate, 4) + number(1, 2) + number(8, 2) + "data" + number(samples, 4) +
           std::string(samples, '\x80');
}

} // namespace jade
