#pragma once

#include "component/UIBase.h"

namespace jade {

/// A view inside the boss hub that the hub's model tells when the hub closes.
class BattleBoosModelView : public UIBase {
public:
    /// Stops building its list, gives its pooled objects back and stops listening. The hub is destroyed
    /// right after.
    virtual void clearData() = 0;
};

} // namespace jade
