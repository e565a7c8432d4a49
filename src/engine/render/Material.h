#pragma once

#include "engine/core/Color.h"
#include "engine/render/ImageTarget.h"

namespace jade {

/// A texture and a look that many quads share, so that one binding serves them all.
class Material final : public Object, public ImageTarget {
public:
    void setUrl(std::string_view path) { bind(path); }

    Kind kind() const override { return Kind::Texture; }
    Object& object() override { return *this; }

    TexturePtr texture;
    Color color;
    bool grey = false;

private:
    void showPicture(const Picture& picture, bool) override { texture = picture.texture; }
};

} // namespace jade
