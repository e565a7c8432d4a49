#pragma once

#include "engine/nodes/ScriptBehaviour.h"

namespace jade {

/// The label that shows whom the hero may attack, and the popup that asks the server to change it.
class PkSelector : public ScriptBehaviour {
public:
    /// A mode outside 1 to 5 changes nothing.
    void setPkMode(int mode);
    void setLocked(bool isLocked);

private:
    void Awake() override;
    void onPKMode();
    void choose(int mode);
    void closePopup();

    Ref<Node> popup_;
    bool isLocked_ = false;
};

} // namespace jade
