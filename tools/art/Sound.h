#pragma once

#include <string>

namespace jade::art {

class Element;

/// Plays the notes and melodies of a `<sound>` element into the bytes of a mono 16-bit WAV file.
std::string synthesise(Element& sound);

} // namespace jade::art
