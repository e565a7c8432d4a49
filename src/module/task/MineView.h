#pragma once

#include "engine/nodes/ScriptBehaviour.h"

#include <optional>

namespace jade {

/// The tracker in the diamond mine: whether the diamonds are out, and how much ore the hero has dug.
class MineView : public ScriptBehaviour {
public:
    void show();
    /// For every frame in which it is shown.
    void refresh();

private:
    void Awake() override;
    void showOpening();
    void showRequirement();
    void toggleHelp();

    std::string kuangdongStr_;   ///< The requirement's format, from the template.
    std::optional<bool> isOpen_; ///< As it was last written.
};

} // namespace jade
