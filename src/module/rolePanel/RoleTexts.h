#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "utils/DefineTables.h"

#include <fmt/format.h>

namespace jade {

/// A button that cannot be pressed is greyed.
inline void enableButton(Button& button, bool enabled) {
    button.interactable = enabled;
    button.setDisable(!enabled);
}

/// An amount in green when it suffices, else in red.
inline std::string sufficiency(std::int64_t amount, bool suffices) {
    return fmt::format("<color=#{}>{}</color>", suffices ? "00ff00" : "ff0000", amount);
}

/// The texts of an exchange of bound money, by their paths.
struct ExchangeTexts {
    std::string_view prompt, level, levelAfter, gain, cost;
    std::string_view gainLabel; ///< "修为" or "业力".
};

/// What an exchange at the player's level gives and costs; nothing below the level `from` that it is offered
/// at. Either exchange costs a level from the level of rebirth's.
inline void showExchange(Node& root, const ExchangeTexts& at, int level, int from, std::int64_t exchangesLeft,
                         std::int64_t gain, std::int64_t cost) {
    root.find<Text>(at.prompt).setText(level >= from ? fmt::format("今日可兑换次数:{}", exchangesLeft)
                                                     : fmt::format("{}级以上才能使用", from));
    root.find<Text>(at.level).setText(level);
    root.find<Text>(at.levelAfter).setText(level >= Define::recycleView() ? level - 1 : level);
    root.find<Text>(at.gain).setText(
        fmt::format("兑换后可获得{}：<color=#00ff00>{}</color>", at.gainLabel, gain));
    root.find<Text>(at.cost).setText(cost);
}

} // namespace jade
