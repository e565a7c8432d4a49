#include "manager/ImageBinding.h"

#include "engine/core/Census.h"
#include "manager/AtlasManager.h"
#include "utils/AyncComponent.h"
#include "utils/AyncLoader.h"
#include "utils/Loader.h"

namespace jade {
namespace {

ImageTarget::Picture loadPicture(ImageTarget::Kind kind, std::string_view path) {
    switch (kind) {
    case ImageTarget::Kind::Sprite: return {.sprite = Loader::sprite(path)};
    case ImageTarget::Kind::Texture: return {.texture = Loader::texture(path)};
    case ImageTarget::Kind::Sheet: return {.sheet = Loader::loadAll(path)};
    }
    return {};
}

/// A sheet answers a name that it lacks with its first sprite, which is shown but is not what was asked for.
bool isFound(const ImageTarget::Picture& picture, std::string_view path) {
    if (picture.sprite) return picture.sprite->name == path.substr(path.rfind('/') + 1);
    return picture.texture || picture.sheet;
}

} // namespace

ImageBinding::ImageBinding() {
    Census::track(this, "ImageBinding.cache", cache_);
    AtlasManager::instance(); // Its hooks must be in place before the first load.
    AyncLoader::instance().onUnload.add({this, &ImageBinding::onUnload});
}

void ImageBinding::bind(ImageTarget& target, Callback<> onShown) {
    AtlasManager::addSceneUsedRes(target.url());
    if (!AyncLoader::isLoaded(target.url())) return request(target, std::move(onShown));
    if (target.isBound()) return AtlasManager::noteBound(target.url());
    if (apply(target)) onShown();
}

void ImageBinding::bindFromTemplate(ImageTarget& target) {
    auto* widget = dynamic_cast<Component*>(&target.object());
    if (!widget || AyncLoader::isLoaded(target.url())) return bind(target, {});
    widget->node().addComponent<AyncComponent>(target);
}

ImageBinding::Binding& ImageBinding::remember(ImageTarget& target) {
    if (cache_.size() >= sweepAt_) {
        std::erase_if(cache_, [](const auto& each) { return !each.second.life; });
        sweepAt_ = 2 * cache_.size() + 1;
    }
    const Ref<Object> life = target.object();
    return cache_.try_emplace(life.identity(), Binding{life, &target}).first->second;
}

void ImageBinding::request(ImageTarget& target, Callback<> onShown) {
    target.show({.sprite = Loader::defalutImage(), .texture = Loader::defalutTexture()}, false);
    Binding& binding = remember(target);
    // An animation binds its page at every frame. That keeps the load queued, but needs no second waiter.
    if (binding.awaited == target.url() && !onShown) return AyncLoader::load(target.url(), {});
    binding.awaited = target.url();
    AyncLoader::load(target.url(), {this, &ImageBinding::onLoaded, binding.life, std::move(onShown)},
                     AtlasManager::onAyncLoadError);
}

void ImageBinding::onLoaded(const Ref<Object>& life, const Callback<>& onShown, const std::string& path) {
    if (!life) {
        AtlasManager::noteBound(path); // Or the picture would never be freed.
        return onShown();
    }
    Binding& binding = cache_.at(life.identity());
    if (binding.awaited == path) binding.awaited.clear();
    if (binding.target->url() != path) return AtlasManager::noteBound(path);
    if (apply(*binding.target)) onShown();
}

/// A missing picture counts as bound too, so that binding it again at every frame reports it only once.
bool ImageBinding::apply(ImageTarget& target) {
    const std::string path = target.url();
    if (Loader::usesBundles()) remember(target);
    AtlasManager::noteBound(path);
    const ImageTarget::Picture picture = loadPicture(target.kind(), path);
    target.show(picture, true);
    const bool found = isFound(picture, path);
    if (!found) AtlasManager::onAyncLoadError(path);
    return found;
}

/// The picture's memory is freed only when its targets let go of it.
void ImageBinding::onUnload(const std::string& source) {
    for (const auto& [identity, binding] : cache_)
        if (binding.life && Loader::getSourcePath(binding.target->url()) == source)
            binding.target->show({}, false);
}

} // namespace jade
