/*
 * Lets the player pick the multiplier at which a defence's experience is claimed. Showing it
 * rebuilds one cell per table row from getExp and lostExp, so both must be set beforehand. A tap
 * on a cell only moves the choice, and the claim button sends whatever giftId then holds.
 */
#include "module/expMission/ExpMissionGift.h"

#include "component/Widgets.h"
#include "module/expMission/SwlcTables.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int freeClaim = 1;

// Gold equal to the price is enough: at a price of 50, 50 gold reads green and 49 red. Key 1 reads
// as free whatever price its row holds.
std::string costText(int key, const SwlcFinishRow& row) {
    if (key == freeClaim) return "<color=#00ff00>免费领取</color>";
    const bool canPay = PlayerManager::player().gold >= row.yuanbao;
    return fmt::format("<color=#{}>{}元宝</color>", canPay ? "00ff00" : "ff0000", row.yuanbao);
}

} // namespace

void ExpMissionGift::onInit() {
    find<Button>("Close").setClick(this, &ExpMissionGift::hide);
    find<Button>("GetGift").setClick(this, [this] { Msg::swlcGet(giftId); });
    cells_ = RowList(find<Node>("list/cell"));
}

void ExpMissionGift::onShow() {
    find<Text>("descValue_2")
        .setText(fmt::format("获得经验:<color=#00ff00>{}</color>\n损失经验:<color=#ff0000>{}</color>", getExp,
                             lostExp));
    cells_.clear();
    keys_.clear();
    for (const auto& [key, row] : excel::swlc::finish) {
        Node& cell = cells_.add();
        cell.find<Text>("name").setText(fmt::format("{}倍领取", row->mul));
        // Experience is 64-bit: the most that the server reports, at the highest multiplier, passes 32 bits.
        cell.find<Text>("exp").setText(std::to_string(getExp * row->mul));
        cell.find<Text>("cost").setText(costText(key, *row));
        cell.get<Button>().setClick(this, &ExpMissionGift::choose, key);
        // The key's position must match its cell's, since choose() pairs the two lists by index.
        keys_.push_back(key);
    }
    // Each claim starts again from the free one.
    choose(freeClaim);
}

void ExpMissionGift::choose(int key) {
    giftId = key;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        cells_.at(i).find<Node>("toggle/toggle_on").SetActive(keys_[i] == key);
}

} // namespace jade
