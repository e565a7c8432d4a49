#pragma once

#include "engine/ui/Button.h"

#include <fmt/format.h>

namespace jade {

/// A button that cannot be pressed is greyed.
inline void enableButton(Button& button, bool enabled) {
    button.interactable = enabled;
    button.setDisable(!enabled);
}

/// An amount in green when it suffices, else in red.
inline std::string sufficiency(std::int64_t amount, bool suffices) {
    return fmt::format("<color=#{}>{}</color>", suffices ? "00ff00" : "ff0000", amount);
}

} // namespace jade
