#pragma once

#include "art/Image.h"
#include "art/Value.h"

namespace jade::art {

class Element;

/// What is done to the pixels of an element once it is drawn, in the order of the members.
class Effects {
public:
    /// Reads the element's effect attributes. Their lengths are multiplied by `pixelsPerUnit`.
    Effects(Element& element, double pixelsPerUnit);

    bool any() const;
    /// How many pixels the effects spread beyond what was drawn.
    int reach() const;
    void apply(Image& image, const Box& area) const;

private:
    /// A soft copy of the silhouette.
    struct Halo {
        Color color;
        double size = 0, dx = 0, dy = 0, strength = 1;
    };

    double grain_ = 0, grainSize_ = 1;
    std::optional<Halo> inner_, rim_;
    double bevel_ = 0, bevelStrength_ = 1;
    std::optional<Halo> outline_, glow_, shadow_;
    double blur_ = 0;
};

} // namespace jade::art
