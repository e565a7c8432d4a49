#pragma once

namespace jade {

/// The canvas's children, each drawn over those before it. They bear these names in paths.
enum class UILayer {
    barLayer,      ///< Name bars and speech bubbles.
    promptLayer,   ///< Hit numbers and the hit warning.
    lightLayer,    ///< The circle of light in dark maps.
    mainUILayer,   ///< The HUD.
    tinkShowLayer, ///< The tutorial's pointer and task hints.
    uiLayer,       ///< Windows.
    topLayer,      ///< Toasts, tips, the login windows.
    superTopLayer, ///< The network warning and the welcome animation.
};

/// An x beyond any screen, for a window that steps aside but has to stay active.
inline constexpr float offScreenX = 100000;

} // namespace jade
