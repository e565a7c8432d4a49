#pragma once

#include "engine/nodes/ScriptBehaviour.h"
#include "wire/Forward.h"

#include <array>
#include <cstdint>

namespace jade {

class UISprite;

/// The row above the skills: the two quick items, the revival ring and the switch of the automatic hunt.
class QuickSlots : public ScriptBehaviour {
public:
    void setItems(const server::skillQuick& bar);
    void refreshQuickItem();

    /// Shows the ring that is worn, or else the first of the hero's class.
    void refreshRing();
    /// Writes the seconds until the ring can revive again; at 0 it is ready.
    void ringCdTime(std::int64_t cdSec);

    void showAutoHunt(bool visible);

private:
    void Awake() override;
    void onUseItem(std::size_t index);
    void refreshRingCd(std::int64_t cdSec);
    void sweepRing(double startFill, float progress);
    void greyRing(bool grey);

    /// Empty for an empty slot.
    std::array<std::string, 2> quickItemList_;
    /// The whole cool-down of the ring that was last worn, in seconds; 0 before there was one.
    double rebornCd_ = 0;
    Ref<UISprite> huntWords_;
    Ref<UISprite> huntGlow_;
};

} // namespace jade
