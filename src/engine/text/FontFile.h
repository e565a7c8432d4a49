#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace jade {

/// How much of each pixel a shape covers, row by row from the top.
struct Coverage {
    int left = 0, top = 0; ///< The top left corner, from the pen; y up.
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;
};

/// A scalable font on disk, read through FreeType. It is mapped into memory when first asked about.
class FontFile {
public:
    explicit FontFile(std::filesystem::path path);
    ~FontFile();

    /// The character's index in this file, if it is there.
    std::optional<unsigned> find(char32_t character);
    float unitAdvance(unsigned index);
    Coverage rasterise(unsigned index, float pixelSize, float outline);

private:
    struct Handles;
    Handles& open();

    std::filesystem::path path_;
    std::unique_ptr<Handles> handles_;
};

} // namespace jade
