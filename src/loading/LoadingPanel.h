#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"

#include <optional>
#include <string_view>

namespace jade {

class Node;

/// The loading screen: a backdrop, a bar with a line of text, and an alert. On phones it is built
/// before any bundle is there, so its template and its pictures are the package's.
class LoadingPanel : public Singleton<LoadingPanel> {
public:
    /// Builds the screen on the canvas, hidden. The other calls do so by themselves when it has not been
    /// done.
    static void init();
    /// Shows the screen over everything else. Without a text the last one stays.
    static void show(std::optional<std::string_view> text = {});
    static void hide();
    /// Lends out the backdrop. The next `show` takes it back.
    static Node& getEffect();

    /// Sets the bar, and the line "TEXT:CURRENT/TOTAL". It does not show the screen.
    static void update(double rate, std::string_view current, std::string_view total,
                       std::string_view text = {});
    static void update(double rate, std::int64_t current, std::int64_t total, std::string_view text = {});

    static void alert(std::string_view msg, Callback<> callback = {}, std::string_view btnText = "重 试");

private:
    static Node& screen();
    void onRetry();

    Ref<Node> screen_;
    Ref<Node> effect_;
    Callback<> alertCallback_;
};

} // namespace jade
