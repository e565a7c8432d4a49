/*
 * Builds the quads of a picture: nine slices cut to the filled part, or a fan of triangles for a
 * partial radial fill. The setters choose what is bound, and showPicture later receives the
 * picture and picks the sprite, by name when it comes from a sheet. Changes that affect the look
 * call invalidateMesh, and the next draw runs buildMesh. A non-empty sprite name is what makes
 * kind() report a sheet.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace jade {
namespace {

/// The texel that a whole, unsliced picture shows at the given fractions of its width and height.
Vec2 texelAt(const Rect& source, Vec2 fraction) {
    // Node heights grow upward but texel rows run downward, so a fraction of 1 gives the top row,
    // source.min.y.
    return source.at({fraction.x, 1 - fraction.y});
}

/// Adds the part of one slice that lies inside `visible`.
void addSlice(std::vector<Quad>& mesh, const Rect& place, const Texture* texture, const Rect& source,
              const Rect& visible) {
    const Rect part = place.intersection(visible);
    // A border of zero gives slices without area; leaving here also keeps the divisions below from
    // dividing by zero.
    if (part.empty()) return;
    // The texels are cropped in the same proportion as the place: if only the left half is
    // visible, only the left half of the source is shown, unsqueezed.
    const Vec2 low = texelAt(source, (part.min - place.min) / place.size());
    const Vec2 high = texelAt(source, (part.max - place.min) / place.size());
    mesh.push_back(Quad::of(part, texture, {{low.x, high.y}, {high.x, low.y}}));
}

void addNineSlices(std::vector<Quad>& mesh, const Rect& place, const Sprite& sprite, const Rect& visible) {
    // In a rectangle too small for them the borders shrink, all alike so that round corners stay round.
    const Insets& border = sprite.border;
    float shrink = 1;
    for (const Axis axis : {Horizontal, Vertical})
        if (border.total(axis) > place.size()[axis])
            shrink = std::min(shrink, place.size()[axis] / border.total(axis));

    // Borders are in node units, and density turns them into texels. The shrink applies to the
    // place only, so the whole border is still drawn, but smaller: borders of 20 and 20 in a width
    // of 30 become 15 and 15.
    const Rect& area = sprite.area;
    const float density = sprite.density;
    const std::array x{place.min.x, place.min.x + border.left * shrink, place.max.x - border.right * shrink,
                       place.max.x};
    // Both y and v are listed from the top down so that one row index fits both; y[row + 1] is
    // therefore the lower edge.
    const std::array y{place.max.y, place.max.y - border.top * shrink, place.min.y + border.bottom * shrink,
                       place.min.y};
    const std::array u{area.min.x, area.min.x + border.left * density, area.max.x - border.right * density,
                       area.max.x};
    const std::array v{area.min.y, area.min.y + border.top * density, area.max.y - border.bottom * density,
                       area.max.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            addSlice(mesh, {{x[column], y[row + 1]}, {x[column + 1], y[row]}}, sprite.texture.get(),
                     {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, visible);
}

/// A fan of triangles from the centre, one for each eighth of the turn.
void addSweep(std::vector<Quad>& mesh, const Rect& place, const Sprite& sprite, float amount,
              bool clockwise) {
    // Dividing by the larger component pushes the ray out to the edge of the unit square: a turn
    // of 0 gives (0.5, 1), and clockwise 1/8 gives the corner (1, 1).
    const auto edgeAt = [&](float turn) {
        const float angle = turn * 360 * radiansPerDegree;
        const Vec2 ray(clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
        return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    // Steps of an eighth end exactly at the corners and side middles, so each triangle's outer
    // edge stays on one side. An amount of 0.3 gives three triangles, the last from 0.25 to 0.3; 0
    // gives none.
    for (int eighth = 0; static_cast<float>(eighth) < amount * 8; ++eighth) {
        const float from = static_cast<float>(eighth) / 8;
        const Vec2 last = edgeAt(std::min(from + 1.f / 8, amount));
        // The repeated last point folds the quad into a triangle.
        const std::array fractions{Vec2(0.5f), edgeAt(from), last, last};
        Quad& quad = mesh.emplace_back(Quad{.texture = sprite.texture.get()});
        for (std::size_t corner = 0; corner < 4; ++corner) {
            quad.corners[corner] = place.at(fractions[corner]);
            quad.texels[corner] = texelAt(sprite.area, fractions[corner]);
        }
    }
}

Rect filledPart(const Rect& place, Image::Fill fill, float amount) {
    switch (fill) {
    case Image::Fill::Right: return {place.min, place.at({amount, 1})};
    case Image::Fill::Left: return {place.at({1 - amount, 0}), place.max};
    case Image::Fill::Up: return {place.min, place.at({1, amount})};
    case Image::Fill::Down: return {place.at({0, 1 - amount}), place.max};
    // Radial fills are cut by addSweep, not here.
    default: return place;
    }
}

} // namespace

Image& Image::create() {
    return Node::create("Image").addComponent<Image>();
}

void Image::setUrl(std::string_view path, bool dontAutoSize, Callback<> onShown) {
    // Done before the name is cleared, while kind() still reports a sheet.
    if (!spriteName_.empty()) unbind();
    spriteName_.clear();
    autoSize_ = !dontAutoSize;
    bind(path, std::move(onShown));
}

void Image::setUrlByName(std::string_view path, std::string_view spriteName, bool dontAutoSize) {
    if (spriteName != spriteName_) unbind();
    spriteName_ = spriteName;
    autoSize_ = !dontAutoSize;
    bind(path);
}

void Image::setTemplateUrl(std::string_view path, bool dontAutoSize) {
    constexpr std::string_view inSheet = "**";
    // A path "icons**star" binds "icons" and shows its sprite "star". Without the mark, substr
    // takes the whole path.
    const std::size_t mark = path.find(inSheet);
    if (mark != path.npos) spriteName_ = path.substr(mark + inSheet.size());
    autoSize_ = !dontAutoSize;
    bindFromTemplate(path.substr(0, mark));
}

void Image::setSprite(SpritePtr sprite) {
    unbind();
    sprite_ = std::move(sprite);
    invalidateMesh();
}

void Image::showPicture(const Picture& picture, bool isFinal) {
    if (spriteName_.empty()) {
        sprite_ = picture.sprite;
    } else if (picture.sheet) {
        const auto named = std::ranges::find(*picture.sheet, spriteName_, &Sprite::name);
        // When the sheet lacks the name, the sprite shown before stays.
        if (named != picture.sheet->end()) sprite_ = *named;
    }
    invalidateMesh();
    // A picture that is not final never resizes the node.
    if (isFinal && autoSize_ && !fixedSize) setNativeSize();
}

void Image::setNativeSize() {
    if (sprite_) node().setSize(sprite_->nativeSize());
}

void Image::setFill(Fill fill) {
    fill_ = fill;
    invalidateMesh();
}

void Image::setFillAmount(double amount) {
    // Not a number fails the comparison and so lands on 0.
    const float held = amount > 0 ? static_cast<float>(std::min(amount, 1.0)) : 0;
    if (std::exchange(fillAmount_, held) != held) invalidateMesh();
}

void Image::setPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    invalidateMesh();
}

void Image::setSolid(bool solid) {
    solid_ = solid;
    invalidateMesh();
}

std::optional<float> Image::preferredSize(Axis axis) const {
    return sprite_ ? std::optional(sprite_->nativeSize()[axis]) : std::nullopt;
}

void Image::buildMesh(std::vector<Quad>& mesh, float) {
    Rect place = node().rect();
    if (place.empty()) return;
    if (!sprite_) {
        if (solid_) addSlice(mesh, place, nullptr, {}, filledPart(place, fill_, fillAmount_));
        return;
    }
    if (preserveAspect_) {
        // The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 gives ratios 4 and 2,
        // and is drawn 100 by 100. The fill below then works on this smaller rectangle.
        const Vec2 fit = place.size() / sprite_->nativeSize();
        const Vec2 half = sprite_->nativeSize() * std::min(fit.x, fit.y) / 2.f;
        place = {place.center() - half, place.center() + half};
    }
    // A full radial fill takes the other branch and keeps its nine slices; a partial sweep ignores
    // the border.
    if (fillAmount_ < 1 && (fill_ == Fill::Clockwise || fill_ == Fill::Anticlockwise))
        addSweep(mesh, place, *sprite_, fillAmount_, fill_ == Fill::Clockwise);
    else
        addNineSlices(mesh, place, *sprite_, filledPart(place, fill_, fillAmount_));
}

} // namespace jade
