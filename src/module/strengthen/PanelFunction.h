#pragma once

#include <string_view>

namespace jade::PanelFunction {

/// Opens the feature of a link's key as its button on the main screen does, and then turns to the tab if the
/// window has it. It does not ask whether the feature is open: `StrengthenManager::gotoFun` does.
void open(std::string_view openKey, int tab);

} // namespace jade::PanelFunction
