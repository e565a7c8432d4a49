#pragma once

#include "component/Widgets.h"
#include "module/activityCommonShow/SlidingPanel.h"

namespace jade {

/// An event's entry panel with a template of its own, which must hold a button "Close". The subclass binds
/// its controls in `init`, which runs once.
template <class T>
class OtherActivityShow : public SlidingPanel<T> {
protected:
    virtual void init() {}

    void onInit() override {
        this->template find<Button>("Close").setClick(this, &OtherActivityShow::onCloseClick);
        this->rememberPosition();
        init();
    }
    void onShow() override { this->onShowEff(); }
    void onCloseClick() { this->onHideEff(); }
};

} // namespace jade
