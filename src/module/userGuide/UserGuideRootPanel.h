#pragma once

#include "component/UIBase.h"
#include "engine/core/Callback.h"
#include "module/userGuide/UserGuideTables.h"

namespace jade {

class DisplayActionBase;

/// What the player sees of one node of the tutorial. It waits off the canvas until its control is shown, and
/// then becomes that control's child, so that it moves, hides and goes with it.
class UserGuideRootPanel final : public UIBase {
public:
    /// `onTap` runs after the control's own listeners, even if those have closed this root.
    static UserGuideRootPanel& create(int guideId, RowPtr<UserGuideRow> config, std::string guideCom,
                                      Callback<> onTap);

    /// Tries to bind now, and then in every frame until it has.
    void startWaitGuideCom();
    /// Cancels the timeout click, and with `isArmed` gives it its full time again.
    void setTimeOutAction(bool isArmed);
    /// False while it is still waiting.
    bool hasLostControl() const;
    /// Leaves the control as it was found, and destroys this.
    void close();

private:
    void Update() override { setGuideParent(); }

    void createDisplay();
    void setGuideParent();
    void hook();
    void unhook();
    void onTimeOut();

    int guideId_ = 0;
    RowPtr<UserGuideRow> config_;
    std::string guideCom_;
    Callback<> onTap_;
    std::vector<Ref<DisplayActionBase>> displays_;
    Ref<Node> control_; ///< Null until bound.
    bool isHooked_ = false;
};

} // namespace jade
