#pragma once

#include "engine/render/ImageTarget.h"
#include "engine/ui/Graphic.h"

namespace jade {

/// Shows a whole texture over its node's rectangle.
class RawImage : public Graphic, public ImageTarget {
public:
    void setUrl(std::string_view path, Callback<> onShown = {}) { bind(path, std::move(onShown)); }
    void setTemplateUrl(std::string_view path) { bindFromTemplate(path); }
    /// Shows a texture that is at hand, or nothing.
    void setTexture(TexturePtr texture);
    const TexturePtr& texture() const { return texture_; }
    /// Crops the texture to cover the rectangle at its own proportions: for backdrops on screens of any
    /// shape.
    void setCover(bool cover);

    Kind kind() const final { return Kind::Texture; }
    Object& object() final { return *this; }

protected:
    void buildMesh(std::vector<Quad>& mesh, float pixelsPerUnit) override;

private:
    void attached() final { resumeBinding(); }
    void showPicture(const Picture& picture, bool isFinal) final;

    TexturePtr texture_;
    bool cover_ = false;
};

/// Shows a quad of the owner's making: one frame of an animation.
class RawGraphic final : public RawImage {
public:
    /// On a new node.
    static RawGraphic& create();

    /// Its corners are in the node's space; its texture and colour are not used.
    void setQuad(const Quad& quad);

private:
    void buildMesh(std::vector<Quad>& mesh, float pixelsPerUnit) override;

    Quad quad_;
};

} // namespace jade
