#pragma once

#include <memory>
#include <string>

namespace jade {

struct AudioClip {
    /// Takes a WAV file, and gives nothing when it is none.
    static std::shared_ptr<const AudioClip> fromFile(std::string name, std::string file);

    std::string name;
    double length = 0; ///< In seconds.
    std::string file;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace jade
