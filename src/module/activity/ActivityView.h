#pragma once

#include "component/UIBase.h"
#include "wire/Records.h"

namespace jade {

/// A guild-founding goal as the server reports it.
struct GuildGoalState {
    int index = 0;
    int leftNum = 0; ///< The rewards of the goal that the server has left.
    int taken = 0;   ///< 0 unreached, 1 claimable, 2 taken.
};

/// What every tab view of the activity window is: a UI element of its own, built once with its tab number.
/// The window shows and hides its node; whatever else a view offers it declares by deriving from the
/// operations below, and the window calls an operation only on a view that offers it.
class ActivityView {
public:
    virtual ~ActivityView() = default;
    virtual Node& node() const = 0;
    /// What the view's lifetime hangs on.
    virtual Object& script() = 0;
    virtual void onInit(int id) = 0;
};

namespace viewOps {

/// Each time its tab is selected, after it is shown: subscribe and query.
struct RequestsData {
    virtual ~RequestsData() = default;
    virtual void requestServerData(int id) = 0;
};
/// When another tab is selected, and when the window is closed: unsubscribe, stop, give back.
struct ClearsData {
    virtual ~ClearsData() = default;
    virtual void clearData() = 0;
};
/// Gives its ranking rows back to their pool.
struct RecoversItems {
    virtual ~RecoversItems() = default;
    virtual void recoveryItem() = 0;
};
/// Gives its rows and slots back to their pools, as the window hides.
struct RecoversGrids {
    virtual ~RecoversGrids() = default;
    virtual void recoveryGrid() = 0;
};
struct TakesRankList {
    virtual ~TakesRankList() = default;
    virtual void updateRankList(const std::vector<ServerActRankEntry>& list) = 0;
};
struct TakesFundState {
    virtual ~TakesFundState() = default;
    virtual void updateView(int hasBuy, const std::vector<int>& hasGet, std::int64_t canBuyCnt) = 0;
};
struct TakesGuildGoals {
    virtual ~TakesGuildGoals() = default;
    virtual void serveractCreateGuildInfo(const std::vector<GuildGoalState>& list,
                                          std::int64_t remainSec) = 0;
};

} // namespace viewOps

/// The view's operation, when it offers it.
template <class Operation>
Operation* offered(ActivityView* view) {
    return dynamic_cast<Operation*>(view);
}

/// The usual base of a view: a script on its own copy of a template.
template <class T>
class ActivityViewOf : public UIBase, public ActivityView {
public:
    static T& create() { return build<T>(); }
    Node& node() const final { return UIBase::node(); }
    Object& script() final { return *this; }
};

} // namespace jade
