#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>

namespace jade {

/// A picture that can be drawn. The renderer uploads it when it first meets it, and again after an edit.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Where a picture's file can be read again.
    using Reread = std::function<std::optional<std::string>()>;

    explicit Texture(Bitmap bitmap);
    /// Takes a picture file, and gives nothing when it is none. A PNG is decoded only when its pixels are
    /// needed. Given a way to read the file again, it keeps neither the file nor, once they have been handed
    /// over, its pixels: the file is read whenever they are needed. Then `file` may be only the file's start,
    /// `headerSize` bytes.
    static std::shared_ptr<Texture> fromFile(std::string file, Reread reread = {});
    /// Enough of a file to know a PNG's size.
    static constexpr std::size_t headerSize = 24;

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }

    const Bitmap& pixels() const;

    /// A file as read and decoded.
    struct Decoded {
        bool isRead = false;
        std::optional<Bitmap> bitmap;
    };
    /// The reading and decoding that `pixels` would do first, as work that touches nothing of the texture's
    /// but its file, and so may be done on another thread while the texture is neither edited nor gone. Null
    /// when the pixels are at hand or cannot be had again. `take` gives its result to the texture.
    std::function<Decoded()> decoding() const;
    /// The pixels, from what `decoding` made.
    const Bitmap& take(Decoded decoded) const;
    /// The pixels, to change but not to resize.
    Bitmap& edit();
    int revision() const { return revision_; }
    /// Frees the decoded pixels, if they can be had again.
    void dropPixels() const;

private:
    int width_;
    int height_;
    int revision_ = 0;
    bool canBeHadAgain() const { return !file_.empty() || reread_; }

    std::string file_;
    Reread reread_;
    mutable Bitmap bitmap_;
};

/// A rectangle of a texture, with what is needed to lay it out.
struct Sprite {
    /// All of a texture.
    static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture> texture);

    Vec2 nativeSize() const { return area.size() / density; }

    std::shared_ptr<Texture> texture;
    Rect area;         ///< In the texture's pixels, from its top left.
    float density = 1; ///< Pixels per unit; 2 stays sharp on dense screens.
    Insets border;     ///< In units. The edges that keep their size when the sprite is stretched.
    Vec2 pivot{0.5f};  ///< Where a world sprite stands, in fractions from the bottom left.
    std::string name;
};

using TexturePtr = std::shared_ptr<Texture>;
using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace jade
