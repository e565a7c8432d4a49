#pragma once

#include "component/Window.h"

namespace jade {

/// What the refining window asks of each of its tabs. A tab is built on the first selection of its tab and
/// lives until the window is thrown away; it registers itself with the model as it is built, and lets go of
/// what it holds in `clearData` when the window closes.
class BaptizeTabView : public Panel {
public:
    /// Once, after it is built.
    void onInit() override = 0;
    /// Each time its tab is selected.
    virtual void recovery() = 0;
    /// When another tab is selected. By default it hides as a window does, with the window's notices.
    virtual void hideView() { hide(); }
    virtual void clearData() = 0;
};

/// A panel of the refining window built from the template at `T::uiPath`, as many times as it is needed.
template <class T, class Base>
class BuiltPanel : public Base {
public:
    static T& create() { return UIBase::template build<T>(); }

private:
    std::string_view templatePath() const final { return T::uiPath; }
};

template <class T>
using BaptizeTab = BuiltPanel<T, BaptizeTabView>;

} // namespace jade
