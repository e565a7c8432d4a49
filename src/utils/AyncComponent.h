#pragma once

#include "engine/nodes/ScriptBehaviour.h"

namespace jade {

class ImageTarget;

/// Puts off the picture that a template gives a widget until the widget is first shown, so that a phone
/// fetches none that stays hidden, or that the owner replaces first. It then takes itself off the node.
class AyncComponent final : public ScriptBehaviour {
public:
    /// `widget` is a component of the node that this goes on.
    explicit AyncComponent(ImageTarget& widget);

private:
    void Awake() override;
    void Start() override;

    Ref<Object> life_;
    ImageTarget& widget_; ///< Good for as long as `life_` is.
};

} // namespace jade
