#pragma once

#include "component/UIBase.h"

namespace jade {

/// The looping effects over the activity bar's buttons. It is laid out like the bar, which repeats here
/// whatever it shows or hides, so that each effect stays on its button.
class mainUIeffectPos : public Cell<mainUIeffectPos> {
public:
    static constexpr auto uiPath = "UI/Prefab/effect";

    void onInit();
    void onShow() { btns_->SetActive(true); }
    void onHide() { btns_->SetActive(false); }
    /// A name that the overlay lacks is skipped.
    void OnChangeStutas(std::string_view name, bool isShown);

    Ref<Node> yueka;

private:
    Ref<Node> btns_;
    StringMap<Ref<Node>> buttons_;
};

} // namespace jade
