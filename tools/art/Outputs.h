#pragma once

#include "art/Image.h"

#include <string>

namespace jade::art {

class Recipe;

/// Takes what a recipe makes. Paths are relative to the resource folder.
class Sink {
public:
    virtual ~Sink() = default;
    /// Whether the output with this resource path is to be made at all.
    virtual bool wants(const std::string& /*path*/) { return true; }
    /// Each picture, sprite or frame as it is drawn, before any trimming and packing.
    virtual void drawn(const std::string& /*label*/, const Image& /*image*/) {}
    virtual void writeImage(const std::string& file, const Image& image) = 0;
    virtual void writeBytes(const std::string& file, const std::string& bytes) = 0;
};

/// Makes every picture, sheet, font, skeleton picture, atlas and sound of the recipe.
void makeOutputs(Recipe& recipe, Sink& sink);

} // namespace jade::art
