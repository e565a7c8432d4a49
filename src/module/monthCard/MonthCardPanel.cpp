/*
 * Draws the card tiers from two sources: the list stored by setMonthCarpData, and the card id and
 * remaining time passed to monthCardQuery. The list has to be stored first, because monthCardQuery
 * redraws the tiers from it through refreshTier. That method also leaves three flags on its tier,
 * and onButton reads them to choose between buying, claiming the purchase reward and claiming the
 * daily one. onButton itself changes no state, so a tier looks the same until the next
 * monthCardQuery.
 */
#include "module/monthCard/MonthCardPanel.h"

#include "component/Widgets.h"
#include "module/monthCard/MonthCardTables.h"
#include "store/BagManager.h"
#include "utils/Text.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {
namespace {

/// The server counts a card's day as a little less than a whole one.
constexpr std::int64_t secondsOfCardDay = 85'800;
constexpr std::int64_t tenThousand = 10'000;
constexpr int purchaseReward = 1, dailyReward = 2;

// Held apart from the window, so that the static setMonthCarpData and isHave work without a panel.
struct Cards : Singleton<Cards> {
    std::vector<server::MonthCardState> cardList;
};

std::string green(std::string_view text) {
    return fmt::format("<color=#33b00c>{}</color>", text);
}

std::string itemName(const std::string& id) {
    const auto item = BagManager::getItemDataById(id);
    return item ? item->name : "";
}

/// The text of a feature line, or nothing for an empty one.
std::string featureText(int line, const std::string& text, const MonthCardRow& card) {
    // Null when the card has fewer daily rewards than the line needs; the line then shows its
    // plain text.
    const auto reward = [&](std::size_t place) -> const RewardItem* {
        return place < card.dayReward.size() ? &card.dayReward[place] : nullptr;
    };
    switch (line) {
    case 1: return text + green(fmt::format("+{}", card.attr));
    case 2:
        // Counted in units of ten thousand and rounded down: 250,000 shows as 25, and 19,999 as 1.
        if (const RewardItem* first = reward(0))
            return text + green(std::to_string(first->cnt / tenThousand)) + "万" + itemName(first->itemId);
        return text;
    case 3:
        if (const RewardItem* second = reward(1))
            return text + green(std::to_string(second->cnt)) + itemName(second->itemId);
        return text;
    default: return text;
    }
}

// Null when this exact tier is not owned. The pointer leads into the stored list, so it must not
// be kept past the next setMonthCarpData.
const server::MonthCardState* entryOf(int tier) {
    const auto& cards = Cards::instance().cardList;
    const auto found = std::ranges::find(cards, tier, &server::MonthCardState::cardId);
    return found == cards.end() ? nullptr : &*found;
}

} // namespace

void MonthCardPanel::setMonthCarpData(std::vector<server::MonthCardState> list) {
    // Ids without a table row are dropped here, so an unknown high id cannot make isHave true for
    // the tiers below it.
    std::erase_if(
        list, [](const server::MonthCardState& card) { return !excel::monthCard.findOrLog(card.cardId); });
    Cards::instance().cardList = std::move(list);
}

bool MonthCardPanel::isHave(int tier) {
    // Compares by rank, unlike entryOf: with only card 3 owned, isHave(2) is true while entryOf(2)
    // is null.
    return std::ranges::any_of(Cards::instance().cardList,
                               [tier](const server::MonthCardState& card) { return card.cardId >= tier; });
}

void MonthCardPanel::onInit() {
    find<Button>("Close").setClick(this, &MonthCardPanel::onClose);
    // Tiers count from 1 in the tables, the node names and the messages, but from 0 in tiers_,
    // hence the tier - 1.
    for (int tier = 1; tier <= std::ssize(tiers_); ++tier) {
        Node& cell = find<Node>(fmt::format("cards/card{}", tier));
        tiers_[tier - 1].features = RowList(cell.find<Node>("features/Item"));
        cell.find<Image>("cardImg").setUrl(fmt::format("UI/MonthCard/{}", tier), true);
        cell.find<Button>("Btn").setClick(this, &MonthCardPanel::onButton, tier);
        if (const auto card = excel::monthCard.find(tier)) cell.find<Text>("price/Text").setText(card->gold);
    }
}

// Only the close button gives the reward slots back. A window hidden by a scene change keeps them, so that on
// reopening its tiers still show their rewards until the server's answer redraws them.
void MonthCardPanel::onClose() {
    for (Tier& tier : tiers_) tier.rewards.clear();
    hide();
}

void MonthCardPanel::monthCardQuery(int cardId, std::int64_t remTime) {
    currCarMaxId_ = cardId;
    remTime_ = remTime;
    const auto best = cardId == 0 ? nullptr : excel::monthCard.findOrLog(cardId);
    find<Text>("txtLevel").setText(std::string("当前月卡最高等级：") + (best ? best->name : "未购买"));
    // Whole days, rounded down: 200,000 seconds give 2, and 85,799 give 0. A negative time counts
    // as 0.
    find<Text>("txtTime").setText(
        fmt::format("剩余时间：{}天", std::max<std::int64_t>(remTime, 0) / secondsOfCardDay));
    // Every tier gives its slots back before the first one is filled again.
    for (Tier& tier : tiers_) tier.rewards.clear();
    for (int tier = 1; tier <= std::ssize(tiers_); ++tier) refreshTier(tier);
}

void MonthCardPanel::refreshTier(int number) {
    Tier& tier = tiers_[number - 1];
    Node& cell = find<Node>(fmt::format("cards/card{}", number));
    const auto card = excel::monthCard.find(number);
    if (!card) return;

    tier.features.clear();
    if (const auto lines = excel::monthCardGift.find(number)) {
        const std::string* texts[] = {&lines->gift_1, &lines->gift_2, &lines->gift_3,
                                      &lines->gift_4, &lines->gift_5, &lines->gift_6};
        for (int line = 1; line <= std::ssize(texts); ++line) {
            if (texts[line - 1]->empty()) continue;
            // Line breaks are unescaped last, once the amounts and item names are in the text.
            const std::string text = unescapeLineBreaks(featureText(line, *texts[line - 1], *card));
            tier.features.add().get<Text>().setText(text);
        }
    }

    const server::MonthCardState* entry = entryOf(number);
    tier.hasBuy = entry != nullptr;
    tier.hasGetBuyAward = entry && entry->buyState == 1;
    // Tied to the purchase reward: with buyState 0 the flag stays false even if everyState is 1,
    // so the button remains usable for the reward still owed.
    tier.hasGetDailyAward = tier.hasGetBuyAward && entry->everyState == 1;
    cell.find<Node>("buyLabel").SetActive(!entry);
    cell.find<Node>("getBuyLabel").SetActive(entry && entry->buyState == 0);
    cell.find<Node>("dailyLabel").SetActive(tier.hasGetBuyAward);

    Button& button = cell.find<Button>("Btn");
    button.find<Text>("Text").setText(tier.hasBuy ? "领取" : "购买");
    button.interactable = !tier.hasGetDailyAward;
    button.setDisable(tier.hasGetDailyAward);
    cell.find<Node>("bought").SetActive(tier.hasBuy);
    cell.find<Node>("price").SetActive(!tier.hasBuy);

    // Shows what the next claim gives: the purchase reward until it is claimed, also on a card not
    // yet bought, and the daily one from then on.
    const RewardList& rewards = tier.hasGetBuyAward ? card->dayReward : card->buyReward;
    tier.rewards.fill(cell.find<Node>("Award"), rewards);
}

// The order of the tests is the order of a card's life. An owned card with buyState 0 asks for the
// purchase reward, with buyState 1 and everyState 0 for the daily one, and with both at 1 nothing
// is sent.
void MonthCardPanel::onButton(int number) const {
    const Tier& tier = tiers_.at(static_cast<std::size_t>(number - 1));
    if (!tier.hasBuy) return Msg::monthCardBuy(number);
    if (!tier.hasGetBuyAward) return Msg::monthCardReward(number, purchaseReward);
    if (!tier.hasGetDailyAward) Msg::monthCardReward(number, dailyReward);
}

} // namespace jade
