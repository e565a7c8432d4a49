#pragma once

#include "engine/core/Color.h"
#include "engine/core/Context.h"

#include <optional>
#include <string_view>

namespace jade {

class Node;

/// Short messages that float over everything, take no input, and go away by themselves. Their nodes are built
/// once and used again and again.
class Tip : public Singleton<Tip> {
public:
    static constexpr auto uiPath = "UI/Prefab/misc/Tip";

    Tip();

    /// Builds the nodes ahead of the first message.
    static void preload() { instance(); }
    /// A refusal, a confirmation or a warning; markup is allowed.
    static void show(std::string_view text, Color color = {});
    /// What the hero has just gained, in a column of its own.
    static void showGainTip(std::string_view text, Color color = {});
    /// The change of one attribute; `maxValue` is that of a range's upper end. Without `up` there is no
    /// arrow.
    static void showAttr(std::string_view value, std::optional<std::string_view> maxValue,
                         std::optional<bool> up, std::string_view assetId);
    /// The new attack value and its change. It follows a `showAttr`, which has put the toasts on screen.
    static void showAttrAtk(std::int64_t value, std::int64_t delta, std::optional<bool> up);

private:
    void showLine(std::string_view column, std::string_view text, Color color);
    void bringToTop();

    Ref<Node> node_;
};

} // namespace jade
