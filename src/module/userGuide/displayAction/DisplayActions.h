#pragma once

#include "component/UIBase.h"
#include "engine/core/Geometry.h"
#include "manager/PoolManager.h"

namespace jade {

struct GuideDisplayType;

/// One of the things that a node of the tutorial draws round its control. None of them stops the pointer.
class DisplayActionBase : public UIBase {
public:
    virtual void initDisplay(const GuideDisplayType& entry) = 0;
    /// The last call before the node's root is destroyed, with whatever is still on it.
    virtual void clearData() {}
};

/// A frame round the control.
class DisplayActionClick final : public DisplayActionBase {
public:
    static constexpr auto uiPath = "UI/Prefab/UserGuide/Guide_Action_Click";
    static DisplayActionClick& create() { return build<DisplayActionClick>(); }

    void initDisplay(const GuideDisplayType& entry) override;
};

/// The guide herself, with a speech bubble.
class DisplayActionPlayer final : public DisplayActionBase {
public:
    static constexpr auto uiPath = "UI/Prefab/UserGuide/Guide_Action_Player";
    static DisplayActionPlayer& create() { return build<DisplayActionPlayer>(); }

    void initDisplay(const GuideDisplayType& entry) override;
};

/// An arrow and a few words, which swing to and fro together.
class DisplayActionArrow final : public DisplayActionBase {
public:
    static constexpr auto uiPath = "UI/Prefab/UserGuide/Guide_Action_Arrow";
    static DisplayActionArrow& create() { return build<DisplayActionArrow>(); }

    void initDisplay(const GuideDisplayType& entry) override;
    void clearData() override;

private:
    void swing(bool isOutward);
    void place(bool isOutward, float progress);

    Vec2 reach_{0};
};

inline constexpr PoolType<DisplayActionArrow> TYPE_GUIDE_ACTION_ARROW{"TYPE_GUIDE_ACTION_ARROW"};

/// Ripples, as under a finger.
class DisplayActionClickEffect final : public DisplayActionBase {
public:
    static constexpr auto uiPath = "UI/Prefab/UserGuide/Guide_Action_4";
    static DisplayActionClickEffect& create() { return build<DisplayActionClickEffect>(); }

    void initDisplay(const GuideDisplayType& entry) override;
};

} // namespace jade
