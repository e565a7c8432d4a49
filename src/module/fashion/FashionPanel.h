#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "wire/Forward.h"

namespace jade {

/// The window in which outfits are tried on and worn.
class FashionPanel : public Singleton<FashionPanel> {
public:
    /// Takes the outfits that the player owns, the time left of each, and whether the worn ones are shown.
    void setOutfits(const server::shizhuangQuery&) { notBuiltYet("FashionPanel.setOutfits"); }
    void show() { notBuiltYet("FashionPanel.show"); }
};

} // namespace jade
