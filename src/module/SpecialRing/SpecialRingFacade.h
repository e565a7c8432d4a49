#pragma once

namespace jade {

/// The way into the special rings: at start-up it loads the ring messages and hears the events that open and
/// close the ring window and swap its two sub-views.
class SpecialRingFacade {
public:
    static void init();

    static void openSpecialRingPanel();
    /// Lets the sub-views go, and hides the window.
    static void closeSpecialRingPanel();
    /// Puts the forge view in the window, in place of the chain list.
    static void openSpecialRingAttr();
    static void closeSpecialRingAttr();
    /// Puts the chain list in the window, in place of the forge view.
    static void openSpecialRingList();
    static void closeSpecialRingList();
};

} // namespace jade
