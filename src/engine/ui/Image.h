#pragma once

#include "engine/render/ImageTarget.h"
#include "engine/ui/Graphic.h"

namespace jade {

/// Shows a sprite over its node's rectangle. A sprite with a border keeps its edges when stretched. An image
/// that was never given a picture is a plain rectangle of its colour when `solid`, and otherwise draws
/// nothing.
class Image final : public Graphic, public ImageTarget {
public:
    /// The way that the picture grows as the fill amount goes from 0 to 1. The radial ones start at the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

    /// On a new node.
    static Image& create();

    /// Binds the picture at a resource path. Unless `dontAutoSize` or `fixedSize`, the node takes its size.
    void setUrl(std::string_view path, bool dontAutoSize = false, Callback<> onShown = {});
    /// Binds one named sprite of a sheet.
    void setUrlByName(std::string_view path, std::string_view spriteName, bool dontAutoSize = false);
    void setTemplateUrl(std::string_view path, bool dontAutoSize);
    /// Shows a sprite that is at hand, or nothing.
    void setSprite(SpritePtr sprite);
    const SpritePtr& sprite() const { return sprite_; }
    void setNativeSize();

    void setFill(Fill fill);
    float fillAmount() const { return fillAmount_; }
    /// Held between 0 and 1; what is not a number counts as 0.
    void setFillAmount(double amount);
    /// Shows the whole picture at its own proportions, centred in the rectangle.
    void setPreserveAspect(bool preserve);
    void setSolid(bool solid);

    std::optional<float> preferredSize(Axis axis) const override;
    Kind kind() const override { return spriteName_.empty() ? Kind::Sprite : Kind::Sheet; }
    Object& object() override { return *this; }

    /// Keeps the size that the template gave, whatever is bound: for icons in a frame.
    bool fixedSize = false;

private:
    void attached() override { resumeBinding(); }
    void showPicture(const Picture& picture, bool isFinal) override;
    void buildMesh(std::vector<Quad>& mesh, float pixelsPerUnit) override;

    SpritePtr sprite_;
    std::string spriteName_;
    Fill fill_ = Fill::Right;
    float fillAmount_ = 1;
    bool autoSize_ = false;
    bool preserveAspect_ = false;
    bool solid_ = false;
};

} // namespace jade
