/*
 * Decides which buttons the item tips offer and carries out the one that is tapped. Awake binds
 * each button in the actions() table once, while updateViewEvent stores the request and shows the
 * buttons that suit it. A tap reads the request stored at that moment, so updateViewEvent has to
 * run before the first one. A handler that returns true closes the tips through an event; one that
 * returns false leaves them open. The handlers send their requests through Msg or ItemUse, except
 * the two guild ones, which raise events.
 */
#include "module/bag/Tips/ItemTipsEvent.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "manager/AudioManager.h"
#include "manager/EventManager.h"
#include "module/bag/BagEvents.h"
#include "module/bag/ItemUse.h"
#include "module/bag/Tips/ItemTipsProxy.h"
#include "module/guild/GuildEvents.h"
#include "module/misc/MsgPanel.h"
#include "store/ItemTables.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

/// The count of a discard for which the player chose none.
constexpr std::int64_t noCount = 0;

/// Nothing for tips that have no button row.
std::optional<std::vector<std::string_view>> buttonsFor(TipType type, const ItemRow& row) {
    using Names = std::vector<std::string_view>;
    // Each name has to match an entry of actions() and a child node of "Bg". In the bag, an item
    // that is not equipment gets "use" only if its row has a clickClosure.
    switch (type) {
    case TipType::bag:
        if (row.isEquip()) return Names{"discarded", "puton"};
        return row.clickClosure.empty() ? Names{"discarded"} : Names{"discarded", "use"};
    // An empty list is not the same as nothing: for a worn medal no button shows, yet
    // updateViewEvent still returns true.
    case TipType::body: return ItemTipsProxy::isShowDismount(row.areaOfBody) ? Names{"Dismount"} : Names{};
    case TipType::bagSort: return Names{"putto"};
    case TipType::Sort: return Names{"putfrom"};
    case TipType::PreciousSort: return Names{"preputto"};
    case TipType::guildBag: return Names{"donate"};
    case TipType::guildStore: return Names{"swop"};
    // Reached by `none` and `otherPlayerBody`.
    default: return std::nullopt;
    }
}

/// Logs the action whose request lacks something that it must send.
bool has(bool isComplete, std::string_view action) {
    if (!isComplete) Log::error("[{} error]", action);
    return isComplete;
}

void playSoundOf(const ItemRow& row) {
    if (!row.audio.empty()) AudioManager::play("Audio/" + row.audio);
}

// Names the stack to the listeners by its grid alone.
void askGuild(const Event<std::string>& event, const ItemRecord& stack) {
    AudioManager::playSystem("systemTips");
    EventManager::Notify(event, stack.grid);
}

} // namespace

std::span<const ItemTipsEvent::Action> ItemTipsEvent::actions() {
    // Static, so that the returned span stays valid. A button left out of this table would be
    // neither bound nor switched on and off.
    static constexpr Action all[] = {
        {"puton", &ItemTipsEvent::onPuton},       {"discarded", &ItemTipsEvent::onDiscarded},
        {"use", &ItemTipsEvent::onUse},           {"Dismount", &ItemTipsEvent::onDismount},
        {"putto", &ItemTipsEvent::onPutto},       {"putfrom", &ItemTipsEvent::onPutfrom},
        {"preputto", &ItemTipsEvent::onPreputto}, {"donate", &ItemTipsEvent::onDonate},
        {"swop", &ItemTipsEvent::onSwop},
    };
    return all;
}

void ItemTipsEvent::Awake() {
    for (const Action& action : actions())
        find<Node>("Bg").find<Button>(action.button).setClick(this, [this, action] {
            // The handler runs before the event, since closing comes only after a request that
            // could be made.
            if ((this->*action.run)()) EventManager::Notify(events::closeTips);
        });
}

bool ItemTipsEvent::updateViewEvent(const ItemTipsViewData& request) {
    // Kept as a copy for later taps. Both itemData and config must be set, as they are
    // dereferenced here and in the handlers.
    request_ = request;
    const Node& window = find<Node>("Bg");
    const auto shown = buttonsFor(request.tipType, *request.config);
    // Runs over every button, not just the wanted ones, so that those of the previous request
    // disappear. Testing `shown` first keeps an empty optional from being dereferenced.
    for (const Action& action : actions())
        window.find<Node>(action.button).SetActive(shown && std::ranges::count(*shown, action.button) > 0);
    window.find<Text>("discarded/txtDischarge").setText(request.itemData->bind ? "销毁" : "丢弃");
    return shown.has_value();
}

// Whether the slider is shown decides if there was a choice at all. The callers fill in nothing
// differently: onDiscarded sends noCount, onUse takes 1.
std::optional<std::int64_t> ItemTipsEvent::chosenCount() const {
    const Slider& slider = find<Slider>("Bg/item/Slider");
    if (!slider.node().isShown()) return std::nullopt;
    return truncated(slider.value());
}

bool ItemTipsEvent::onPuton() {
    if (!has(request_.gridId.has_value(), "onPuton")) return false;
    Msg::equipPutOn(*request_.gridId);
    // Plays as soon as the request is out, not on the server's answer.
    playSoundOf(*request_.config);
    return true;
}

bool ItemTipsEvent::onDiscarded() {
    // The store and the grid together name the stack to the server, so neither may be lacking.
    if (!has(request_.bagEnum && !request_.itemData->grid.empty(), "onDiscarded")) return false;
    // A choice of 0 must not go out: it would read as no choice, and cost the player the whole stack.
    const std::optional<std::int64_t> count = chosenCount();
    // Without a slider the optional is empty, which does not equal 0, and the discard goes on.
    // Only a slider standing at 0 stops here, with the tips left open.
    if (count == 0) return false;

    // Holds its own copies, because the confirmation may call it after request_ has been replaced.
    const auto discard = [request = request_, count] {
        Msg::bagDel(*request.bagEnum, request.itemData->grid, count.value_or(noCount));
        playSoundOf(*request.config);
    };
    // Only a bound item asks first. The method returns true on both paths, so the tips close even
    // if the player then declines.
    if (request_.itemData->bind)
        MsgPanel::instance().showVeiw(ItemTipsProxy::discardedDes, discard);
    else
        discard();
    return true;
}

bool ItemTipsEvent::onUse() {
    // A copy, as the use may open the tips anew.
    const ItemPtr stack = request_.itemData;
    // A count given with the request wins over the slider, and 1 is the last resort: cnt 5 with
    // the slider at 3 uses 5.
    ItemUse::run(*stack, request_.cnt.value_or(chosenCount().value_or(1)));
    return true;
}

bool ItemTipsEvent::onDismount() {
    const ItemRecord& piece = *request_.itemData;
    // A worn piece is named by body and position instead of by slot, and position 0 counts as
    // none.
    if (!has(piece.isWorn() && piece.posId != 0, "onDismount")) return false;
    Msg::equipPutOff(piece.bodyId, piece.posId);
    return true;
}

bool ItemTipsEvent::onPutto() {
    if (!has(request_.gridId.has_value(), "onPutto")) return false;
    Msg::bagPutToStore(*request_.gridId);
    return true;
}

bool ItemTipsEvent::onPutfrom() {
    if (!has(request_.gridId.has_value(), "onPutfrom")) return false;
    Msg::bagPutFromStore(*request_.gridId);
    return true;
}

// Despite the likeness to onPutto, this request takes the item out of a store.
bool ItemTipsEvent::onPreputto() {
    if (!has(request_.gridId.has_value(), "onPreputto")) return false;
    Msg::bagPutFromDigsStore(*request_.gridId);
    return true;
}

bool ItemTipsEvent::onDonate() {
    askGuild(events::donateItem, *request_.itemData);
    return true;
}

bool ItemTipsEvent::onSwop() {
    askGuild(events::swapItem, *request_.itemData);
    return true;
}

} // namespace jade
