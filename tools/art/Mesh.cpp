/*
 * Rasterises a triangle mesh with a depth buffer and shades it in software. DepthBuffer first
 * keeps the nearest triangle at each sample; pixel() then blends that triangle's corner values,
 * applies the material's pattern and lights the result. Shadows and outlines come from comparing a
 * sample's depth with that of samples nearby, so the buffer has to be complete before the first
 * pixel is asked for.
 */
#include "art/Mesh.h"

#include "art/Noise.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace jade::art {
namespace {

using glm::vec2, glm::vec3;

/// Samples along each side of a pixel.
constexpr int fineness = 2;
// The depth of a sample that nothing covers yet. boundsOf() also starts its minimum and maximum
// from it.
constexpr float farAway = -1e9f;

// Twice the signed area of the triangle that two edges span; the sign tells which way round they
// run.
float wedge(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Color colourAlong(const Value& fill, double along) {
    const auto* gradient = fill.as<Gradient>();
    if (!gradient) return fill.color();
    const auto& stops = gradient->stops;
    // Outside the stops the end colours run on flat. Between them last.offset <= along <
    // next->offset, so the division below is not by zero even where two stops share an offset.
    const auto next = std::ranges::find_if(stops, [&](const auto& stop) { return stop.offset > along; });
    if (next == stops.begin()) return next->color;
    const auto& last = *std::prev(next);
    if (next == stops.end()) return last.color;
    return mix(last.color, next->color, (along - last.offset) / (next->offset - last.offset));
}

vec3 surfaceColour(const Material& material, vec2 place) {
    const Color plain = colourAlong(material.fill, place.y);
    vec3 colour(plain.r, plain.g, plain.b);
    if (material.scales.y > 0) {
        const float row = place.y * material.scales.y;
        // Each row shifts by half a scale against the one before. A scale brightens from 0.72 to
        // 1.27 along its row and loses up to 0.325 at its sides, where `across` reaches 0.5.
        const float across = glm::fract(place.x * material.scales.x + std::floor(row) / 2) - 0.5f;
        colour *= 0.72f + 0.55f * glm::fract(row) - 1.3f * across * across;
    }
    if (material.mottle > 0)
        colour *= 1 + 2 * material.mottle * float(Noise{.octaves = 2}.at(place.x * 14, place.y * 7) - 0.5);
    return colour;
}

/// A warm lamp above the viewer's left shoulder, a cool sky, and a pale rim that parts the solid from the
/// ground.
vec3 illuminate(const Material& material, vec3 colour, vec3 normal, float exposure) {
    // `halfway` is the unit vector midway between `toLamp` and the viewer at +z, so the two must
    // change together. As y runs down, a negative y points up.
    constexpr vec3 toLamp(-0.36f, -0.68f, 0.64f), halfway(-0.2f, -0.376f, 0.905f);
    constexpr vec3 lamp(0.8f, 0.74f, 0.62f), sky(0.46f, 0.45f, 0.55f), rim(0.2f, 0.24f, 0.3f);
    const float direct = glm::smoothstep(-0.15f, 0.95f, dot(normal, toLamp)) * exposure;
    float gleam = std::max(0.f, dot(normal, halfway));
    // Raises the gleam to its 16th power, which narrows it to a spot: 0.9 falls to about 0.19.
    for (int squarings = 0; squarings < 4; ++squarings) gleam *= gleam;
    const float edge = 1 - std::abs(normal.z);
    vec3 lit = colour * (sky * (1 - 0.25f * material.shine) + lamp * direct);
    lit += (0.45f + 0.4f * colour) * gleam * material.shine * exposure;
    lit += rim * edge * edge * std::max(0.f, normal.x + 0.3f);
    return glm::mix(lit, colour, material.emit);
}

/// Finds the nearest triangle at every sample first, so that only what is seen is lit.
class DepthBuffer {
public:
    DepthBuffer(const Mesh& mesh, const Box& area, float pixelsPerUnit)
        : mesh_(mesh), corner_(area.x, area.y), width_(area.w * fineness), height_(area.h * fineness),
          unit_(pixelsPerUnit), samples_(size_t(width_) * height_) {
        for (const Mesh::Triangle& triangle : mesh.triangles) add(triangle);
    }

    Pixel pixel(int x, int y) const {
        vec3 sum(0);
        float cover = 0;
        for (int index = 0; index < fineness * fineness; ++index) {
            const int column = x * fineness + index % fineness, row = y * fineness + index / fineness;
            const Sample& sample = at(column, row);
            // A mask wins the depth test like any solid but adds neither colour nor cover, which
            // leaves a hole.
            if (!sample.triangle || mesh_.materials[sample.triangle->material].isMask) continue;
            sum += glm::clamp(colourOf(sample, column, row), 0.f, 1.f);
            ++cover;
        }
        // Dividing by all the samples, not just the covered ones, premultiplies the colour: two
        // white samples of four give 127 in every channel.
        constexpr float share = 255.f / (fineness * fineness);
        return {uint8_t(sum.b * share), uint8_t(sum.g * share), uint8_t(sum.r * share),
                uint8_t(cover * share)};
    }

private:
    struct Sample {
        const Mesh::Triangle* triangle = nullptr;
        float depth = farAway;
        /// The shares of the triangle's second and third corners.
        vec2 weights{0};
        bool isBack = false;
    };

    // Places past the edge take the nearest sample, since overhang() may look beyond the area.
    const Sample& at(int x, int y) const {
        return samples_[size_t(std::clamp(y, 0, height_ - 1)) * width_ + std::clamp(x, 0, width_ - 1)];
    }

    void add(const Mesh::Triangle& triangle) {
        const auto cornerAt = [&](int index) {
            const vec3 position = mesh_.vertices[triangle.corners[index]].position;
            // Puts sample centres on whole numbers: 0.25 of a pixel becomes 0 and 0.75 becomes 1.
            // Depth stays in pixels.
            return vec3((vec2(position) - corner_) * float(fineness) - 0.5f, position.z);
        };
        const vec3 a = cornerAt(0), b = cornerAt(1), c = cornerAt(2), ab = b - a, ac = c - a;
        const float area = wedge(ab, ac);
        // A triangle seen edge-on covers nothing and would make the division below blow up.
        if (std::abs(area) < 1e-6f) return;
        const glm::ivec2 from = glm::max(glm::ceil(vec2(min(a, min(b, c)))), vec2(0));
        const glm::ivec2 to = glm::min(glm::floor(vec2(max(a, max(b, c)))), vec2(width_ - 1, height_ - 1));
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x) {
                // Neighbours overlap a little, so that rounding opens no crack along a shared
                // edge.
                constexpr float overlap = 1e-4f;
                const vec2 offset = vec2(x, y) - vec2(a);
                // Solves offset = ab * x + ac * y. With ab (4, 0), ac (0, 4) and offset (1, 2) the
                // area is 16 and the weights are 0.25 and 0.5. Dividing by the signed area lets
                // both windings pass the same test.
                const vec2 weights = vec2(wedge(offset, ac), wedge(ab, offset)) / area;
                if (weights.x < -overlap || weights.y < -overlap || weights.x + weights.y > 1 + overlap)
                    continue;
                const float depth = a.z + ab.z * weights.x + ac.z * weights.y;
                Sample& sample = samples_[size_t(y) * width_ + x];
                if (depth > sample.depth) sample = {&triangle, depth, weights, area < 0};
            }
    }

    /// From 0 to 1 as another solid at (x, y) stands out over `sample` by up to `gap` units.
    float overhang(const Sample& sample, int x, int y, float gap) const {
        const Sample& other = at(x, y);
        if (!other.triangle || other.triangle->material == sample.triangle->material) return 0;
        // A step under 0.3 gaps counts for nothing and one of 1.3 gaps in full: at 10 pixels per
        // unit and a gap of 2, that is 6 and 26 pixels.
        return std::clamp((other.depth - sample.depth) / (gap * unit_) - 0.3f, 0.f, 1.f);
    }

    vec3 colourOf(const Sample& sample, int x, int y) const {
        const auto& [corners, solid] = *sample.triangle;
        const auto blended = [&]<class T>(T Mesh::Vertex::*member) {
            const T first = mesh_.vertices[corners[0]].*member;
            return first + (mesh_.vertices[corners[1]].*member - first) * sample.weights.x +
                   (mesh_.vertices[corners[2]].*member - first) * sample.weights.y;
        };
        const Material& material = mesh_.materials[solid];
        const vec3 normal = blended(&Mesh::Vertex::normal);
        // Blending shortens normals, so their length is divided out, and a back face has its
        // normal reversed.
        const float facing = (sample.isBack ? -1.f : 1.f) / std::max(length(normal), 1e-6f);
        // One model unit, measured in samples. The shadow is looked for up and to the left,
        // towards the lamp.
        const int reach = int(std::ceil(unit_ * fineness));
        const float shade =
            overhang(sample, x - reach / 2, y - reach, 3) + overhang(sample, x - reach, y - 2 * reach, 6);
        // The line falls on the farther solid, because overhang() is 0 for the nearer one.
        const float line = std::max({overhang(sample, x - 1, y, 2), overhang(sample, x + 1, y, 2),
                                     overhang(sample, x, y - 1, 2), overhang(sample, x, y + 1, 2)});
        const vec3 colour = surfaceColour(material, blended(&Mesh::Vertex::place));
        return illuminate(material, colour, normal * facing, 1 - 0.27f * shade) *
               (1 - 0.6f * line * (1 - material.emit));
    }

    const Mesh& mesh_;
    vec2 corner_;
    // The length of samples_ is computed from these two, so they must stay declared before it.
    int width_, height_;
    float unit_;
    std::vector<Sample> samples_;
};

} // namespace

Box boundsOf(const Mesh& mesh) {
    vec2 low(-farAway), high(farAway);
    for (const auto& [corners, material] : mesh.triangles) {
        if (mesh.materials[material].isMask) continue;
        for (const int corner : corners) {
            low = min(low, vec2(mesh.vertices[corner].position));
            high = max(high, vec2(mesh.vertices[corner].position));
        }
    }
    // The limits are still crossed if no unmasked triangle was met.
    if (low.x > high.x) return {};
    // Conversion drops fractions: 2.9 to 6.1 gives x 2 and width 4, which stops short of 6.1. The
    // extra margin makes up for that.
    return Box{int(low.x), int(low.y), int(high.x - low.x) + 1, int(high.y - low.y) + 1}.grown(1);
}

Image render(const Mesh& mesh, const Box& area, float pixelsPerUnit) {
    const DepthBuffer buffer(mesh, area, pixelsPerUnit);
    Image image(area.w, area.h);
    for (int y = 0; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x) image.at(x, y) = buffer.pixel(x, y);
    return image;
}

} // namespace jade::art
