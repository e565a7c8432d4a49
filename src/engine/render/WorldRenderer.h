#pragma once

#include "engine/nodes/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace jade {

enum class SortingLayer { MapLayer, Default };

/// One quad lying on the ground, outside the UI. The camera draws them by layer, then by order, then by the
/// height of their nodes, and last by their place in the tree.
class WorldRenderer : public Component {
public:
    /// The quad in the node's space; false when there is nothing to draw.
    virtual bool makeQuad(Quad& quad, bool& isGrey) const = 0;
    /// True when neither this nor anything below its node can be seen in a part of the world.
    virtual bool isAllOutside(const Rect& /*view*/) const { return false; }
    WorldRenderer* asWorldRenderer() final { return this; }

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    float offsetY = 0; ///< Added to the height of the node, which several renderers may share.
    Color color;
    bool grey = false;
};

/// Draws a sprite at its native size, with its pivot on the node.
class SpriteRenderer final : public WorldRenderer, public ImageTarget {
public:
    /// On a new node.
    static SpriteRenderer& create();

    void setUrl(std::string_view path, Callback<> onShown = {}) { bind(path, std::move(onShown)); }
    const SpritePtr& sprite() const { return sprite_; }

    bool makeQuad(Quad& quad, bool& isGrey) const override;
    Kind kind() const override { return Kind::Sprite; }
    Object& object() override { return *this; }

    bool flipX = false;
    bool flipY = false;

private:
    void attached() override { resumeBinding(); }
    /// Lets go at once, so that a clean-up later in the same frame can free the picture.
    void destroying() override { sprite_.reset(); }
    void showPicture(const Picture& picture, bool) override { sprite_ = picture.sprite; }

    SpritePtr sprite_;
};

/// Draws a quad of the owner's making with a shared material: one frame of an animation.
class MeshRenderer final : public WorldRenderer {
public:
    bool makeQuad(Quad& quad, bool& isGrey) const override;

    Quad mesh; ///< Its corners and texels; the material gives the rest.
    std::shared_ptr<const Material> material;
};

/// Stands for renderers below its node that never move, so that the camera can pass over all of them at once.
class WorldGroup final : public WorldRenderer {
public:
    /// Takes the bounds of what is drawn below the node now. Until then the group counts as always in view.
    void fitToContents();

    bool makeQuad(Quad&, bool&) const override { return false; }
    bool isAllOutside(const Rect& view) const override { return !bounds_.overlaps(view); }

private:
    Rect bounds_ = Rect::everything();
};

} // namespace jade
