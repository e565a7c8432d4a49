#pragma once

#include "art/Image.h"
#include "art/Value.h"
#include "mapgen/Source.h"

#include <deque>

namespace jade::mapgen {

/// Something that stands or lies on the ground. A standing one is placed by the middle of its front edge, and
/// a flat one by its centre.
struct Prop {
    std::string name, assetPath;
    art::Image picture{0, 0};
    bool isFlat = false;
    Point solid{0};     ///< The width and depth that it blocks.
    double opening = 0; ///< The width of a passage through the middle of that.
    Point deck{0};      ///< The size of what can be walked on, whatever the ground is.
    std::string effect;
    Point effectOffset{0};

    Area pictureAt(Point place) const;
    bool blocks(Point place, Point point) const;
    /// Whether the picture is opaque at a point.
    bool covers(Point place, Point point) const;
};

/// Props that a ground grows by itself: one try in each square of `spacing`.
struct Growth {
    std::vector<const Prop*> props;
    double spacing = 0, chance = 1;
    double apart = 0;  ///< The least distance between two. With many tries it lines an edge without gaps.
    Point depth{0, 1}; ///< From and to: 0 is on the ground's edge, 1 well inside it.
};

struct Ground {
    std::string name, assetPath;
    int rank = 0; ///< Where two grounds meet, the higher one draws the edge.
    art::Image texture{0, 0};
    bool isSolid = false;
    bool isSquare = false; ///< Its corners are built, not worn round.
    double roughness = 1;
    double softness = 0.1;                 ///< How far the two textures fade into each other.
    std::vector<art::Gradient::Stop> edge; ///< Painted across the edge, from -1 outside to 1 inside.
    std::vector<Growth> growths;
};

/// The grounds and props that maps are made of.
class Kit {
public:
    /// Reads the kit, and its pictures from the folder of generated resources.
    Kit(const std::filesystem::path& file, std::filesystem::path resources);

    /// The one that an attribute of `source` names.
    const Ground& ground(const Source& source, const char* attribute = "ground") const;
    std::vector<const Prop*> props(const Source& source) const;

    const std::vector<std::filesystem::path>& filesRead() const { return filesRead_; }

private:
    void addProps(const Source& source);
    void addGround(const Source& source);
    art::Image readPicture(const std::string& assetPath);

    std::filesystem::path resources_;
    std::deque<Prop> props_;
    std::deque<Ground> grounds_;
    std::vector<std::filesystem::path> filesRead_;
};

} // namespace jade::mapgen
