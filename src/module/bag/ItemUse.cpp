/*
 * Turns an item's use action into a window or a request, and answers how often the item may be
 * used in a day. The first element of clickClosure names the action and the later ones are its
 * arguments, read through wordOf. run compares the name with the known actions and otherwise falls
 * back to a plain use. It does not check the daily limit itself; callers combine dailyLimit and
 * usedToday.
 */
#include "module/bag/ItemUse.h"

#include "module/bag/BagPanel.h"
#include "module/giftOpen/GiftOpenPanel.h"
#include "module/misc/InputPanel.h"
#include "module/promptBox/TreasurePanel.h"
#include "module/transferNpc/TransferNpcPanel.h"
#include "module/vip/VipTables.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "store/StrengthenManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade::ItemUse {
namespace {

constexpr std::string_view goldBricks = "item_bars";

enum class GuildCall { Ordinary = 1, Superior };

/// Element `position` of a use action, from 0; empty when that is no text.
std::string wordOf(const std::vector<Literal>& action, std::size_t position) {
    return position < action.size() && action[position].isText() ? action[position].text() : "";
}

void askForName(const ItemRecord& card) {
    InputPanel& input = InputPanel::instance();
    // The card is captured by copy, because the name is entered after this function has returned
    // and the caller's record may be gone by then.
    input.showVeiw([card](const std::string& name) { Msg::roleRename(name, card.grid, card.id); });
    input.setLimit(static_cast<std::size_t>(Define::nameCharacters()));
    input.setPrompt("角色改名", fmt::format("请输入新的角色名，最多{}个字", Define::nameCharacters()));
}

void openFeature(const std::vector<Literal>& action) {
    OpenData target{.openKey = wordOf(action, 1)};
    // The third element is optional; without it the target keeps its default tab.
    if (action.size() > 2) target.tab = readAs<int>(action[2]);
    StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN, target);
}

void summon(std::string_view whom) {
    if (whom == "team") Msg::teamCall();
    if (whom == "guild") Msg::guildCall(GuildCall::Ordinary);
    if (whom == "guildH") Msg::guildCall(GuildCall::Superior);
}

} // namespace

void run(const ItemRecord& stack, std::int64_t count) {
    const auto row = BagManager::getItemDataById(stack.id);
    // A missing row gives an empty action, which matches no name and ends in the plain use. The
    // branches that read row again are therefore reached only when it exists.
    const std::string action = row ? wordOf(row->clickClosure, 0) : "";
    if (action == "rename") {
        askForName(stack);
    } else if (action == "transfer") {
        TransferNpcPanel::openWithItem(stack.grid, stack.id);
        BagPanel::onClose();
    } else if (action == "treasure") {
        TreasurePanel::open(stack.id, stack.grid);
        BagPanel::onClose();
    } else if (action == "openui") {
        openFeature(row->clickClosure);
    } else if (action == "giftUse") {
        GiftOpenPanel::openGift(stack.grid, stack.id, count);
    } else if (action == "zhaohuan") {
        summon(wordOf(row->clickClosure, 1));
    } else {
        BagManager::itemUse(stack.grid, stack.id, count);
    }
}

int dailyLimit(const ItemRow& row) {
    // Only the gold bricks' group looks up a VIP row; if the player's level has none, the item's
    // own limit applies.
    const auto vip = row.group == goldBricks ? excel::Vip.find(PlayerManager::player().vipLv) : nullptr;
    return vip ? vip->gold_brick : row.canUseCntPerDay;
}

std::optional<int> usedToday(std::string_view itemId, const ItemRow& row) {
    const auto& uses = BagManager::getBagGroupNum();
    // The item's own count comes before its group's: with 2 for the item and 5 for the group, the
    // answer is 2.
    for (const std::string_view name : {itemId, std::string_view(row.group)})
        if (const auto found = uses.find(name); found != uses.end()) return found->second;
    return std::nullopt;
}

} // namespace jade::ItemUse
