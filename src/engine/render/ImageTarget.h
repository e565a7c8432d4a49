#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"
#include "engine/render/Texture.h"

#include <string>

namespace jade {

/// Something that shows the picture at a resource path: a widget, a world sprite, a material.
class ImageTarget {
public:
    /// What the target takes from the path: one sprite, the whole texture, or every sprite of a sheet.
    enum class Kind { Sprite, Texture, Sheet };

    /// A picture as a binder hands it over; the member that counts is the one that `kind()` names.
    struct Picture {
        SpritePtr sprite;
        TexturePtr texture;
        std::shared_ptr<const std::vector<SpritePtr>> sheet;
    };

    /// The path of the latest binding, whether or not its picture has come.
    const std::string& url() const { return url_; }
    /// True from the moment the picture at `url()` is shown.
    bool isBound() const { return bound_; }

    virtual Kind kind() const = 0;
    /// What a binder holds a Ref to while it waits.
    virtual Object& object() = 0;
    /// For binders. `isFinal` is false for a placeholder.
    void show(const Picture& picture, bool isFinal);

protected:
    ImageTarget() = default;
    ImageTarget(const ImageTarget&) = default;
    ~ImageTarget() = default;

    void bind(std::string_view path, Callback<> onShown = {});
    /// As `bind`, for the picture that a template gives. It yields to any binding of the owner's.
    void bindFromTemplate(std::string_view path);
    /// Ends the binding, for a target that is given its picture directly.
    void unbind();
    /// For a copy of a target whose picture was still on its way.
    void resumeBinding();

    virtual void showPicture(const Picture& picture, bool isFinal) = 0;

private:
    void setPath(std::string_view path);

    std::string url_;
    bool bound_ = false;
};

/// Brings pictures to their targets. This one loads them at once; the game hands in one that can wait.
class ImageBinder : public Singleton<ImageBinder> {
public:
    /// Shows the picture at `target.url()`, then calls `onShown`. One that is missing is an error line. A
    /// binder that waits must drop a picture whose path is no longer the target's `url()`.
    virtual void bind(ImageTarget& target, Callback<> onShown);
    virtual void bindFromTemplate(ImageTarget& target) { bind(target, {}); }
};

} // namespace jade
