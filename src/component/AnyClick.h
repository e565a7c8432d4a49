#pragma once

#include "component/UIBase.h"
#include "engine/core/Callback.h"

namespace jade {

/// Covers the screen, unseen, and takes the next click. UIManager owns the one there is.
class AnyClick : public Cell<AnyClick> {
public:
    static constexpr auto uiPath = "UI/Prefab/Common/AnyClick";

    void setClickCallback(Callback<> callback) { anyClickCallback_ = std::move(callback); }
    /// Calls back as a click would, and steps aside.
    void onAnyClick();

private:
    void Awake() override;

    Callback<> anyClickCallback_;
};

} // namespace jade
