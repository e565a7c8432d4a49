/*
 * Turns the elements of a recipe into files handed to a Sink. makeOutput() picks an Output method
 * by element name; the ones that make several pictures collect them in Sprites, pack them and
 * write each page as an image with a JSON description. Drawing goes through draw(), which shows
 * the sink the untrimmed picture. The index of a sprite links its name, image, record and
 * placement, so the order must not change between packing and writing.
 */
#include "art/Outputs.h"

#include "art/Expression.h"
#include "art/Packer.h"
#include "art/Painter.h"
#include "art/Recipe.h"
#include "art/Sound.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace jade::art {
namespace {

using Json = nlohmann::json;

// The first applies where a paged output names no page size, the second to outputs that must fit
// on one page.
constexpr int usualPageSide = 2048, largestPageSide = 4096;
constexpr double interfaceDensity = 2;

/// The element's `size`, `density` and `origin`, over those of the element around it.
Canvas canvasOf(Element& element, Canvas canvas) {
    // The size comes first because a centred origin is half of it. An inherited origin is kept as
    // plain numbers: a part that changes only its size is not centred anew.
    if (const auto size = element.numbers("size", 2); !size.empty())
        canvas.width = size[0], canvas.height = size[1];
    if (element.source("origin") == "center")
        canvas.originX = canvas.width / 2, canvas.originY = canvas.height / 2;
    else if (const auto origin = element.numbers("origin", 2); !origin.empty())
        canvas.originX = origin[0], canvas.originY = origin[1];
    return canvas;
}

// Density is read here and not in canvasOf(), so all parts of an output share one.
Canvas outputCanvas(Element& element, double density) {
    return canvasOf(element, {.density = element.number("density", density)});
}

// An absent attribute leaves its key out of the description altogether.
void copyNumbers(Element& element, const char* attribute, size_t count, Json& description) {
    if (const auto numbers = element.numbers(attribute, count); !numbers.empty())
        description[attribute] = numbers;
}

/// Visits the parts of an output, which may come from symbols and must all be called `name`.
void forEachPart(Element& parent, std::string_view name, const Visitor& visitor) {
    parent.expand([&](Element& child) {
        // A symbol may stand for several parts or for further symbols, so its content goes through
        // the same check.
        if (child.isSymbolCall()) return forEachPart(child, name, visitor);
        if (child.name() != name) throw Error(fmt::format("<{}> is expected here", name));
        visitor(child);
    });
}

/// Runs `draw` for each of the element's frames, with `frame`, `frames` and the time `t` set.
void forEachFrame(Element& element, const std::function<void(int)>& draw) {
    const double frames = element.number("frames", 1);
    for (int frame = 0; frame < frames; ++frame) {
        const Scope::Block block(element.scope());
        element.scope().set("frame", frame);
        element.scope().set("frames", frames);
        // Runs from 0 to just short of 1: four frames get 0, 0.25, 0.5 and 0.75. A cycle therefore
        // does not show its first moment twice.
        element.scope().set("t", frame / frames);
        draw(frame);
    }
}

/// Named pictures on their way to the pages of one output.
struct Sprites {
    // The three lists run in parallel and grow only together, in add().
    std::vector<std::string> names;
    std::vector<Image> images;
    std::vector<Json> records;

    void add(std::string name, Image image, Json record = Json::object()) {
        // Names become JSON keys, where a second one would silently replace the first.
        if (std::ranges::find(names, name) != names.end())
            throw Error(fmt::format("'{}' is drawn twice", name));
        names.push_back(std::move(name));
        images.push_back(std::move(image));
        records.push_back(std::move(record));
    }
};

/// Makes one output element.
class Output {
public:
    // The path carries no extension, as the methods append their own. Two dots in a row are
    // refused anywhere, even within a name.
    Output(Element& element, Sink& sink) : element_(element), sink_(sink), path_(element.text("path")) {
        if (path_.empty() || path_.front() == '/' || path_.find("..") != path_.npos)
            throw Error("the path must stay inside the resource folder");
    }

    void picture() {
        const Canvas canvas = outputCanvas(element_, interfaceDensity);
        Json description{{"density", canvas.density}};
        copyNumbers(element_, "border", 4, description);
        copyNumbers(element_, "pivot", 2, description);
        // Asked after the attributes are read but before anything is painted, which is the costly
        // part.
        if (!sink_.wants(path_)) return;
        sink_.writeImage(path_ + ".png", draw(element_, canvas, ""));
        // The description is left out when it says nothing beyond a density of 1. At the default
        // density of 2 it is written.
        if (description != Json{{"density", 1}}) sink_.writeBytes(path_ + ".sprite", description.dump());
    }

    /// The pages of the folder "A/B" are "A/B/B_1", "A/B/B_2" and so on.
    void sheet() {
        const Canvas canvas = outputCanvas(element_, interfaceDensity);
        const int pageSide = int(element_.number("page", usualPageSide));
        if (!sink_.wants(path_)) return;
        forEachPart(element_, "sprite", [&](Element& sprite) {
            const std::string name = sprite.text("name");
            Json record = Json::object();
            copyNumbers(sprite, "pivot", 2, record);
            sprites_.add(name, draw(sprite, canvasOf(sprite, canvas), name), record);
        });
        // Images are not turned here, since the records of writePage() have no field to tell of
        // it.
        const Packing packing = pack(sprites_.images, pageSide, false);
        // Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the whole path is taken.
        const std::string lastName = path_.substr(path_.rfind('/') + 1);
        for (size_t page = 0; page < packing.pages.size(); ++page)
            writePage(fmt::format("{}/{}_{}", path_, lastName, page + 1), packing, page,
                      {{"density", canvas.density}});
    }

    /// Each character is cut to its own width, and keeps the full height so that all share a baseline.
    void font() {
        const Canvas canvas = outputCanvas(element_, interfaceDensity);
        if (!sink_.wants(path_)) return;
        forEachPart(element_, "glyphs", [&](Element& glyphs) {
            Canvas cell = canvasOf(glyphs, canvas);
            // Glyphs are drawn about the middle of their cell, whatever origin the element gives.
            cell.originX = cell.width / 2, cell.originY = cell.height / 2;
            const auto letters = characters(glyphs.text("chars"));
            for (size_t index = 0; index < letters.size(); ++index) {
                const Scope::Block block(glyphs.scope());
                glyphs.scope().set("char", letters[index]);
                glyphs.scope().set("i", double(index));
                Image image = draw(glyphs, cell, letters[index]);
                // Only the columns are trimmed. A character without ink, such as a space, keeps
                // the full width of its cell.
                if (const Box ink = image.inkBox(); !ink.empty())
                    image = image.cropped({ink.x, 0, ink.w, image.height});
                sprites_.add(letters[index], std::move(image));
            }
        });
        writeSinglePage({{"density", canvas.density}});
    }

    void skeleton() {
        const Canvas canvas = outputCanvas(element_, 1);
        Json record = Json::object();
        // One pivot, read from the output itself, is copied to every frame of every animation.
        copyNumbers(element_, "pivot", 2, record);
        if (!sink_.wants(path_)) return;
        forEachPart(element_, "animation", [&](Element& animation) {
            const std::string name = animation.text("name");
            const Canvas own = canvasOf(animation, canvas);
            forEachFrame(animation, [&](int frame) {
                // Frames are named like "walk/0", counted from 0 within each animation.
                const std::string label = fmt::format("{}/{}", name, frame);
                sprites_.add(label, draw(animation, own, label), record);
            });
        });
        writeSinglePage({{"density", canvas.density}});
    }

    /// The origin is the middle of the untrimmed frame, which is where the client puts the pivot.
    void atlas() {
        Canvas canvas = outputCanvas(element_, 1);
        canvas.originX = canvas.width / 2, canvas.originY = canvas.height / 2;
        const int pageSide = int(element_.number("page", usualPageSide));
        // An atlas with its own `frames` is a single action, numbered 0; otherwise its children
        // are the actions.
        const bool isOwnAction = element_.source("frames").has_value();
        // The result is not needed here: drawAction() reads the number of ways when the atlas is
        // its own action.
        element_.source("ways");
        if (!sink_.wants(path_)) return;
        if (isOwnAction)
            drawAction(element_, 0, canvas);
        else
            forEachPart(element_, "action",
                        [&](Element& action) { drawAction(action, int(action.number("id")), canvas); });
        // Turning is allowed because each atlas record says whether its image was rotated.
        const Packing packing = pack(sprites_.images, pageSide, true);
        for (size_t page = 0; page < packing.pages.size(); ++page)
            writeAtlasPage(packing, page, canvas.density);
    }

    void sound() { sink_.writeBytes(path_ + ".wav", synthesise(element_)); }

private:
    // The label is the output's path, followed by a space and the part's name if there is one.
    Image draw(Element& element, const Canvas& canvas, const std::string& part) {
        Image image = paint(element, canvas);
        sink_.drawn(part.empty() ? path_ : path_ + " " + part, image);
        return image;
    }

    // Draws every frame for each way. The variables are set before forEachFrame() reads the frame
    // count, so that count may depend on them.
    void drawAction(Element& element, int action, const Canvas& canvas) {
        for (int way = 0; way < element.number("ways", 1); ++way) {
            const Scope::Block block(element.scope());
            element.scope().set("action", action);
            element.scope().set("way", way);
            forEachFrame(element, [&](int frame) {
                const std::string name = fmt::format("{}_{}_{}", action, way, frame);
                const Image image = draw(element, canvas, name);
                // An empty frame keeps one pixel: without a record the frame before it would stay on screen.
                Box ink = image.inkBox();
                if (ink.empty()) ink = {0, 0, 1, 1};
                // The crop's place and the full size are both recorded, so the trimmed frame can
                // be put back where it was drawn.
                sprites_.add(name + ".png", image.cropped(ink),
                             {{"spriteSourceSize", toJson(ink)}, {"sourceSize", sizeOf(image)}});
            });
        }
    }

    static Json toJson(const Box& box) { return {{"x", box.x}, {"y", box.y}, {"w", box.w}, {"h", box.h}}; }
    static Json sizeOf(const Image& image) { return {{"w", image.width}, {"h", image.height}}; }

    void writeAtlasPage(const Packing& packing, size_t page, double scale) {
        Json frames = Json::object();
        for (size_t index = 0; index < sprites_.names.size(); ++index) {
            const Placement& placement = packing.placements[index];
            if (placement.page != page) continue;
            const Image& image = sprites_.images[index];
            Json& record = frames[sprites_.names[index]] = sprites_.records[index];
            // Takes the image's own size, not the box's, whose sides are swapped by turning: a 10
            // by 30 image stored as 30 by 10 is still listed as 10 by 30.
            record["frame"] = toJson({placement.box.x, placement.box.y, image.width, image.height});
            record["rotated"] = placement.turned;
        }
        // The tag counts pages from 1 but file names from 0, with the first left bare: the second
        // of three pages is tagged "$page:2/3$" and its path ends in "_1".
        const Json meta{{"size", sizeOf(packing.pages[page])},
                        {"scale", scale},
                        {"smartupdate", fmt::format("$page:{}/{}$", page + 1, packing.pages.size())}};
        const std::string path = page == 0 ? path_ : fmt::format("{}_{}", path_, page);
        sink_.writeImage(path + ".png", packing.pages[page]);
        sink_.writeBytes(path + ".json", Json{{"frames", frames}, {"meta", meta}}.dump());
    }

    void writeSinglePage(const Json& description) {
        const Packing packing = pack(sprites_.images, largestPageSide, false);
        // Fails for an output without any pictures too, as packing nothing gives no page.
        if (packing.pages.size() != 1) throw Error("the pictures must fill exactly one page");
        writePage(path_, packing, 0, description);
    }

    // The description is taken by value because each page adds its own sprites to it.
    void writePage(const std::string& path, const Packing& packing, size_t page, Json description) {
        for (size_t index = 0; index < sprites_.names.size(); ++index) {
            const auto& [onPage, box, turned] = packing.placements[index];
            if (onPage != page) continue;
            Json& record = description["sprites"][sprites_.names[index]] = sprites_.records[index];
            record["rect"] = {box.x, box.y, box.w, box.h};
        }
        sink_.writeImage(path + ".png", packing.pages[page]);
        sink_.writeBytes(path + ".sprite", description.dump());
    }

    Element& element_;
    Sink& sink_;
    std::string path_;
    Sprites sprites_;
};

void makeOutput(Element& element, Sink& sink) {
    constexpr std::pair<std::string_view, void (Output::*)()> kinds[] = {
        {"picture", &Output::picture},   {"sheet", &Output::sheet}, {"font", &Output::font},
        {"skeleton", &Output::skeleton}, {"atlas", &Output::atlas}, {"sound", &Output::sound}};
    // A symbol may yield several outputs, each made in turn by this same function.
    if (element.isSymbolCall()) return element.expand([&](Element& child) { makeOutput(child, sink); });
    for (const auto& [name, make] : kinds)
        if (name == element.name()) return (Output(element, sink).*make)();
    // Reached only when no kind has the element's name.
    element.rejectAsUnknown();
}

} // namespace

void makeOutputs(Recipe& recipe, Sink& sink) {
    // A still picture is the first moment of an animation, so animated symbols can be used in it.
    recipe.scope().set("t", 0.0);
    recipe.run([&](Element& element) { makeOutput(element, sink); });
}

} // namespace jade::art
