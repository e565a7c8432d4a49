#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace jade {

class Node;

namespace AppendClick {

/// Calls back with `data` when the node's button is clicked or its toggle is switched on, besides whatever
/// listens already. A later `setClick` on the control removes this listener too.
void create(const Node* control, std::string data, Callback<const std::string&> callback);

} // namespace AppendClick
} // namespace jade
