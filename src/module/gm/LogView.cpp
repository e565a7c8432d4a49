/*
 * Collects log lines as they arrive and rebuilds the on-screen text from them in LateUpdate, at
 * most once a frame. A separate controller follows finished taps through a table of screen
 * corners; when the last one matches, it activates the log's node and switches itself off.
 */
#include "module/gm/LogView.h"

#include "Config.h"
#include "component/Widgets.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/nodes/Stage.h"
#include "utils/Text.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr std::size_t linesKept = 20;
constexpr std::size_t longestLine = 200;

/// Corners of the screen, in fractions from its bottom left.
constexpr std::array gesture{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
constexpr float zonePixels = 120;
constexpr double longestPause = 3;

bool isInZone(Vec2 point, Vec2 corner) {
    const Stage& stage = Stage::instance();
    // Measured in pixels, whatever the stage scale: 100 off the corner hits, 121 misses.
    const Vec2 pixels = (point - stage.root().rect().at(corner)) * stage.pixelsPerUnit();
    return std::abs(pixels.x) <= zonePixels && std::abs(pixels.y) <= zonePixels;
}

} // namespace

void LogView::Awake() {
    Log::instance().onLine.add({this, &LogView::onLine});
    setEnabled(true);
}

void LogView::onLine(LogLevel level, std::string_view text) {
    if (lines_.size() == linesKept) lines_.pop_front();
    lines_.push_back({level, std::string(unicode::firstCharacters(text, longestLine))});
    changed_ = true;
}

void LogView::LateUpdate() {
    if (!std::exchange(changed_, false)) return;
    std::vector<std::string> shown;
    for (const auto& [level, text] : lines_) {
        // Only ordinary lines carry markup of their own.
        shown.push_back(level == LogLevel::Info
                            ? text
                            : colored(literal(text), level == LogLevel::Error ? "ff5c48" : "f6d448"));
    }
    // The joined text goes in as an argument, so braces in a log line are not read as
    // placeholders.
    find<Text>("lines").setText(fmt::format("{}", fmt::join(shown, "\n")));
}

// The desktop goes by the mouse alone, and a phone by a single finger.
void LogViewController::Update() {
    const std::span<const Pointer> touches = Input::instance().touches();
    if (Config::isPhone() && touches.size() > 1) {
        operateTotal_ = 0;
        return;
    }
    for (const Pointer& touch : touches)
        if (touch.ended && (Config::isPhone() || touch.id == Pointer::mouse)) checkTouch(touch.position);
}

void LogViewController::checkTouch(Vec2 point) {
    const double now = Timer::now();
    // The first tap has no predecessor and is measured against itself, a pause of 0. A pause of
    // exactly three seconds already starts the count afresh.
    if (now - std::exchange(lastTime_, now).value_or(now) >= longestPause) operateTotal_ = 0;
    // The index stays below five, since a full match resets it; a miss gives 0 and is not tried
    // again as a first tap.
    operateTotal_ = isInZone(point, gesture[operateTotal_]) ? operateTotal_ + 1 : 0;
    if (operateTotal_ < gesture.size()) return;
    operateTotal_ = 0;
    logView_->SetActive(true);
    setEnabled(false);
}

} // namespace jade
