#pragma once

#include "engine/render/ImageTarget.h"

#include <unordered_map>

namespace jade {

/// What every `setUrl` goes through once Loader is set up. A picture that is not there yet is asked of
/// AyncLoader, and the placeholder shows meanwhile. The latest binding of a target always wins, because the
/// target itself remembers its path. A missing picture is one error line, and its `onShown` is not called.
class ImageBinding final : public ImageBinder {
public:
    ImageBinding();

    void bind(ImageTarget& target, Callback<> onShown) override;
    void bindFromTemplate(ImageTarget& target) override;

private:
    /// A target that waits for a bundle's picture, or shows one.
    struct Binding {
        Ref<Object> life;
        ImageTarget* target = nullptr; ///< Good for as long as `life` is.
        std::string awaited;
    };

    Binding& remember(ImageTarget& target);
    void request(ImageTarget& target, Callback<> onShown);
    void onLoaded(const Ref<Object>& life, const Callback<>& onShown, const std::string& path);
    bool apply(ImageTarget& target);
    void onUnload(const std::string& source);

    std::unordered_map<const void*, Binding> cache_; ///< By the identity of the target's object.
    std::size_t sweepAt_ = 0;
};

} // namespace jade
