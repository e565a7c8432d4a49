#pragma once

#include "module/bag/Tips/ItemTipsActionBase.h"

namespace jade {

class Slider;

/// The body of the tips for everything that is not equipment.
class ItemTipsActionProp : public ItemTipsActionBase {
private:
    void Awake() override;
    void viewContent() override;

    /// Gives today's uses that are left; nothing where no limit applies.
    std::optional<std::int64_t> viewUsesLeft();
    void viewSlider(std::optional<std::int64_t> usesLeft);
    void viewCount(double count);
    /// Stacks the texts and the slider, and gives the height that they take.
    float sortPos();

    Ref<Slider> slider_;
};

} // namespace jade
