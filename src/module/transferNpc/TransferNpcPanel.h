#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The teleporter's list of cities.
class TransferNpcPanel : public Singleton<TransferNpcPanel> {
public:
    void show() { notBuiltYet("TransferNpcPanel.show"); }
    /// Takes the stack key and the id of the item that pays for the trip, and shows the window.
    static void openWithItem(const std::string&, const std::string&) {
        notBuiltYet("TransferNpcPanel.setItemData");
    }
};

} // namespace jade
