#include "module/shiMuMiZhen/MiZhenRankItem.h"

#include "component/Widgets.h"
#include "engine/core/Color.h"
#include "store/BagManager.h"
#include "store/ItemLookup.h"
#include "utils/Text.h"

namespace jade {
namespace {

constexpr int andAfter = -1;

std::string rankLabel(const std::vector<int>& section) {
    const int first = section.empty() ? 0 : section.front(), last = section.size() < 2 ? first : section[1];
    if (first == last) return fmt::format("第<color=#00ff00>{}</color>名：", first);
    if (last != andAfter) return fmt::format("第<color=#00ff00>{}~{}</color>名：", first, last);
    return fmt::format("第<color=#00ff00>{}</color>名以后：", first);
}

/// The catalogue's colour of the item's quality as lower-case "rrggbbff", each channel times 255 and cut to a
/// whole number, so green comes out 00f338ff rather than the table's 01F439FF.
std::string hexOf(std::string_view itemId) {
    const Color color = BagManager::getItemColor(itemId).color;
    const auto channel = [](float value) { return static_cast<int>(truncated(value * 255.0)); };
    return fmt::format("{:02x}{:02x}{:02x}ff", channel(color.r), channel(color.g), channel(color.b));
}

} // namespace

void MiZhenRankItem::onInit(const RankBandRow& row) {
    find<Text>("rewardText").setText(lineOf(row));
}

std::string MiZhenRankItem::lineOf(const RankBandRow& row) {
    std::string rewards;
    for (const RewardItem& each : row.reward) {
        const auto item = findItemOrLog(each.itemId);
        if (!item) continue;
        if (!rewards.empty()) rewards += "+";
        rewards += fmt::format("<color=#{}>{}x{}</color>", hexOf(each.itemId), item->name, each.cnt);
    }
    return rankLabel(row.section) + rewards;
}

} // namespace jade
