/*
 * Keeps a target's path and whether its picture is shown in step, while the binder fetches the
 * picture and hands it back through show. A new path clears the bound state and a final picture
 * sets it.
 */
#include "engine/render/ImageTarget.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace jade {

void ImageTarget::show(const Picture& picture, bool isFinal) {
    bound_ = isFinal;
    showPicture(picture, isFinal);
}

void ImageTarget::bind(std::string_view path, Callback<> onShown) {
    setPath(path);
    ImageBinder::instance().bind(*this, std::move(onShown));
}

void ImageTarget::bindFromTemplate(std::string_view path) {
    setPath(path);
    ImageBinder::instance().bindFromTemplate(*this);
}

void ImageTarget::unbind() {
    setPath({});
}

void ImageTarget::resumeBinding() {
    if (!bound_ && !url_.empty()) ImageBinder::instance().bindFromTemplate(*this);
}

void ImageTarget::setPath(std::string_view path) {
    // The same path keeps its bound state, so binding it again loads nothing.
    if (path == url_) return;
    url_ = path;
    bound_ = false;
}

void ImageBinder::bind(ImageTarget& target, Callback<> onShown) {
    // Returns without calling `onShown`, as the picture was shown earlier.
    if (target.isBound()) return;
    Resources& resources = Resources::instance();
    ImageTarget::Picture picture;
    switch (target.kind()) {
    case ImageTarget::Kind::Sprite: picture.sprite = resources.sprite(target.url()); break;
    case ImageTarget::Kind::Texture: picture.texture = resources.texture(target.url()); break;
    case ImageTarget::Kind::Sheet: picture.sheet = resources.sheet(target.url()); break;
    }
    // A missing picture leaves the target unbound, so binding the same path later tries again.
    if (!picture.sprite && !picture.texture && !picture.sheet)
        return Log::error("missing picture {}", target.url());
    target.show(picture, true);
    onShown();
}

} // namespace jade
