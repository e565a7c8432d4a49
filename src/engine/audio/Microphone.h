#pragma once

#include <cstdint>
#include <string>

namespace jade {

/// One recording from the machine's microphone, which is open only for as long as this object lives. Without
/// a microphone, or in a client that has no sound device, it records silence.
class Microphone {
public:
    Microphone();
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    ~Microphone();

    /// What has been heard as a WAV file, cut or filled up with silence to this length.
    std::string takeWav(double seconds);

private:
    std::uint32_t device_ = 0;
};

} // namespace jade
