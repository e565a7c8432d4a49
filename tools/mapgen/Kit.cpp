/*
 * Loads the props and grounds that maps are built from, with their pictures. The constructor reads
 * the file's elements in order, and a ground looks up the props that grow on it among those
 * already read, so a prop has to come before the grounds that name it. Pointers and references to
 * the entries are handed out and stay valid while more are added, because a deque does not move
 * its elements when it grows at the end.
 */
#include "mapgen/Kit.h"

#include "art/Cairo.h"
#include "mapgen/Terrain.h"

#include <algorithm>

namespace jade::mapgen {
namespace {

/// The picture of a standing prop goes on this far below its front edge, for its shadow.
constexpr double apron = 16;

/// Written "#rrggbbaa".
art::Color colorOf(const std::string& text) {
    // "#ff800040" gives 1, about 0.5, 0 and about 0.25, the last being the alpha.
    const auto channel = [&](int index) {
        return std::stoi(text.substr(1 + 2 * index, 2), nullptr, 16) / 255.0;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::vector<art::Gradient::Stop> edgeOf(const Source& source) {
    std::vector<art::Gradient::Stop> stops;
    if (!source.has("edge")) return stops;
    // The words come in pairs of a position and a colour; `at` throws when the last position has
    // no colour.
    const auto words = source.words("edge");
    for (size_t index = 0; index < words.size(); index += 2)
        stops.push_back({std::stod(words[index]), colorOf(words.at(index + 1))});
    return stops;
}

} // namespace

Area Prop::pictureAt(Point place) const {
    const Point size(picture.width, picture.height);
    // A standing picture of height 100 has its centre 34 above the place, so it spans from 16
    // below the front edge to 84 above it.
    return {isFlat ? place : place + Point(0, size.y / 2 - apron), size};
}

bool Prop::blocks(Point place, Point point) const {
    // A width of 0 blocks nothing. With an opening of 40, points less than 20 to either side of
    // the middle stay free, and an opening of 0 frees none.
    return solid.x > 0 && Area{place + Point(0, solid.y / 2), solid}.contains(point) &&
           std::abs(point.x - place.x) >= opening / 2;
}

bool Prop::covers(Point place, Point point) const {
    constexpr int denserThanShadow = 200;
    const Area area = pictureAt(place);
    if (!area.contains(point, -1)) return false;
    // Pixel rows run down while y runs up: in a picture of 100 by 60, a point 10 right of the
    // centre and 10 above it reads pixel (60, 20).
    const Point offset = point - area.centre;
    return picture.at(int(area.size.x / 2 + offset.x), int(area.size.y / 2 - offset.y)).a > denserThanShadow;
}

Kit::Kit(const std::filesystem::path& file, std::filesystem::path resources)
    : resources_(std::move(resources)) {
    pugi::xml_document document;
    for (const Source& source : Source::read(file, document).children()) {
        if (source.name() == "prop")
            addProps(source);
        else if (source.name() == "ground")
            addGround(source);
        else
            source.fail("unknown element");
    }
}

void Kit::addProps(const Source& source) {
    // One element can name several props, which then share all attributes but the name and the
    // picture found by it.
    for (const std::string& name : source.words("name")) {
        const std::string assetPath = "Map/Building/general/" + name;
        props_.push_back({.name = name,
                          .assetPath = assetPath,
                          .picture = readPicture(assetPath),
                          .isFlat = source.has("flat"),
                          .solid = source.point("solid", {0, 0}),
                          .opening = source.number("opening", 0),
                          .deck = source.point("deck", {0, 0}),
                          .effect = source.has("effect") ? source.text("effect") : "",
                          .effectOffset = source.point("effectAt", {0, 0})});
    }
}

void Kit::addGround(const Source& source) {
    const std::string assetPath = "Map/Tile/plain/" + source.text("name");
    // The rank is the number of grounds read before, so where two meet, the one further down the
    // file draws the edge.
    Ground ground{.name = source.text("name"),
                  .assetPath = assetPath,
                  .rank = int(grounds_.size()),
                  .texture = readPicture(assetPath),
                  .isSolid = source.has("solid"),
                  .isSquare = source.has("square"),
                  .roughness = source.number("rough", 1),
                  .softness = source.number("soft", 0.1),
                  .edge = edgeOf(source),
                  .growths = {}};
    if (ground.texture.width != textureSide || ground.texture.height != textureSide)
        source.fail("the texture has the wrong size");
    for (const Source& grow : source.children())
        ground.growths.push_back({props(grow), grow.number("every"), grow.number("chance", 1),
                                  grow.number("apart", 0), grow.point("depth", {0, 1})});
    grounds_.push_back(std::move(ground));
}

art::Image Kit::readPicture(const std::string& assetPath) {
    const std::filesystem::path& file = filesRead_.emplace_back(resources_ / (assetPath + ".png"));
    const art::CairoPtr<cairo_surface_t> png(cairo_image_surface_create_from_png(file.c_str()));
    // Cairo reports a missing or broken file through the surface's status, not by a null pointer.
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + file.string());
    art::Image image(cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()));
    // Painting the file onto a surface over the image's own pixels brings it into the image's
    // format, whatever that of the file.
    const auto surface = art::surfaceOver(image);
    const art::CairoPtr<cairo_t> cairo(cairo_create(surface.get()));
    cairo_set_source_surface(cairo.get(), png.get(), 0, 0);
    cairo_paint(cairo.get());
    return image;
}

const Ground& Kit::ground(const Source& source, const char* attribute) const {
    const auto found = std::ranges::find(grounds_, source.text(attribute), &Ground::name);
    if (found == grounds_.end()) source.fail("the kit has no such ground");
    return *found;
}

std::vector<const Prop*> Kit::props(const Source& source) const {
    std::vector<const Prop*> named;
    // The order and any repeats of the list are kept, and one unknown name fails the whole
    // element.
    for (const std::string& name : source.words("prop")) {
        const auto found = std::ranges::find(props_, name, &Prop::name);
        if (found == props_.end()) source.fail("the kit has no " + name);
        named.push_back(&*found);
    }
    return named;
}

} // namespace jade::mapgen
