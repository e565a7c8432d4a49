#pragma once

#include "component/UIBase.h"
#include "engine/core/Log.h"

#include <deque>

namespace jade {

/// The last lines of the log, over the game. It listens from the moment it is built, hidden or not.
class LogView : public Cell<LogView> {
public:
    static constexpr auto uiPath = "UI/Prefab/LogView";

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void Awake() override;
    void LateUpdate() override;
    void onLine(LogLevel level, std::string_view text);

    std::deque<Line> lines_;
    bool changed_ = false;
};

/// Waits for the hidden gesture that shows the log view: five taps on the screen's corners in a set order,
/// each within three seconds of the one before.
class LogViewController : public ScriptBehaviour {
public:
    explicit LogViewController(Node& logView) : logView_(logView) {}

    void onInit() { setEnabled(true); }

private:
    void Update() override;
    void checkTouch(Vec2 point);

    Ref<Node> logView_;
    std::size_t operateTotal_ = 0; ///< The zones matched so far.
    std::optional<double> lastTime_;
};

} // namespace jade
