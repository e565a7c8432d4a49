#pragma once

#include "module/battleBoos/BattleBoosModelView.h"
#include "module/battleBoos/BattleBoosProxy.h"

#include <optional>

namespace jade {

/// A tab's view inside the boss hub. The hub builds it from `T::uiPath` at the tab's first selection, adds
/// it as its child and initialises it; the three list tabs share one.
class BattleBoosTab : public BattleBoosModelView {
public:
    /// Once, when it has been added to the hub: binds the controls and starts listening.
    virtual void onInit() = 0;
    /// The tab is shown: the view shows that tab's content and asks the server again.
    virtual void recovery(std::optional<BoosShowType> showType) = 0;
    /// Another tab is shown: the view drops what it drew.
    virtual void hide() = 0;
};

template <class T>
class BattleBoosTabOf : public BattleBoosTab {
public:
    static T& create() { return UIBase::template build<T>(); }
};

} // namespace jade
