#pragma once

#include "component/UIBase.h"

namespace jade {

/// A view inside the guild window that the guild model tells when the window closes.
class GuildModelView : public UIBase {
public:
    /// Stops the filling of lists and the listening. The window is destroyed right after.
    virtual void clearData() = 0;
};

/// A tab of the guild window. The window builds it at the tab's first selection and adds it as its child.
class GuildTab : public GuildModelView {
public:
    /// Once, when it has been added to the window: binds the controls and starts listening.
    virtual void onInit() = 0;
    /// The tab is selected: the view forgets what it holds and asks the server again.
    virtual void recovery() = 0;
    /// Another tab is selected: the view drops its rows and its own windows.
    virtual void hide() = 0;
};

} // namespace jade

namespace jade {

/// Gives a view of the guild window the way to be built from its template at `T::uiPath`.
template <class T, class Base = GuildModelView>
class GuildViewOf : public Base {
public:
    static T& create() { return UIBase::template build<T>(); }
};

template <class T>
using GuildTabOf = GuildViewOf<T, GuildTab>;

} // namespace jade

namespace jade {

/// A view that takes the place of a tab, built once as its sibling inside the guild window: the red packets
/// of the information tab, the log of the warehouse.
template <class View>
class GuildSideView {
public:
    /// Hides the tab, builds the view beside it the first time, has it ask again, and shows it.
    void open(GuildTab& tab) {
        tab.SetActive(false);
        if (!view_) {
            view_ = View::create();
            tab.node().parent()->addChild(*view_);
            view_->onInit();
        }
        view_->recovery();
        view_->SetActive(true);
    }
    /// The tab shows again, and the view hides.
    void close(GuildTab& tab) {
        tab.SetActive(true);
        hide();
    }
    void hide() {
        if (view_) view_->hide();
    }

private:
    Ref<View> view_;
};

} // namespace jade
