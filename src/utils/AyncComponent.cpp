#include "utils/AyncComponent.h"

#include "engine/render/ImageTarget.h"

namespace jade {

AyncComponent::AyncComponent(ImageTarget& widget) : life_(widget.object()), widget_(widget) {}

void AyncComponent::Awake() {
    setEnabled(true);
}

void AyncComponent::Start() {
    // If the owner has bound a picture of its own, the widget's path is that one, and this changes nothing.
    if (life_ && !widget_.isBound() && !widget_.url().empty()) ImageBinder::instance().bind(widget_, {});
    remove();
}

} // namespace jade
