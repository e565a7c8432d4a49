#include "module/shiMuMiZhen/MiZhenRankItem.h"

#include "component/QualityColor.h"
#include "component/Widgets.h"
#include "engine/core/Color.h"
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

/// The quality's colour as lower-case "rrggbbff", each channel cut to a whole number.
std::string hexOf(std::int64_t quality) {
    const auto hex = QualityColor::getColor(quality);
    const Color color = hex ? Color::parse('#' + std::string(*hex)).value_or(Color{}) : Color{};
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
        rewards += fmt::format("<color=#{}>{}x{}</color>", hexOf(item->quality), item->name, each.cnt);
    }
    return rankLabel(row.section) + rewards;
}

} // namespace jade
