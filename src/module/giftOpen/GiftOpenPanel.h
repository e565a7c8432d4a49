#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The gift box from which one item is chosen.
class GiftOpenPanel {
public:
    /// Takes the gift's stack key, its item id and a count; fills the box and shows it.
    static void openGift(const std::string&, const std::string&, std::int64_t) {
        notBuiltYet("GiftOpenPanel.openGift");
    }
};

} // namespace jade
