/*
 * Runs a trade between two players from invitation to exchange. Accepting an invitation makes each
 * role's offer point at the other, and from then on each step changes the sender's own offer and
 * is echoed to both. Both sides must lock before either can confirm, and the second confirmation
 * checks both offers before moving goods and money. Cancelling, logging out or a failed check ends
 * the trade for both sides with nothing moved.
 */
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Wallet.h"
#include "practice/features/World.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr std::int64_t slotsPerSide = 8;

/// One side of a trade. What is on offer stays in the bag and the wallet until both sides have confirmed.
struct Offer {
    // Set on both sides together and cleared together; empty means that no trade runs.
    Ref<Role> partner;
    std::map<std::int64_t, BagGrid> stacks; ///< By trade slot.
    std::int64_t money = 0;
    bool isLocked = false;
    bool isSealed = false;
};

struct Invitation {
    // Only the latest inviter is kept, so a newer invitation replaces an older one.
    Ref<Role> from;
};

Offer& offerOf(Role& role) {
    Offer& offer = role.state<Offer>();
    require(offer.partner, "交易已经结束");
    return offer;
}

Offer& unlockedOfferOf(Role& role) {
    require(!offerOf(role).isLocked, "交易已锁定");
    return offerOf(role);
}

/// Tells both sides of a step of this role's.
template <class Message>
void echo(Role& role, Message message) {
    role.send(message);
    message.flag = 1;
    offerOf(role).partner->send(message);
}

void endTrade(Role& role, const std::string& why) {
    // Copied before the loop, because resetting the first side's offer clears the reference held
    // there. Without a partner nothing happens, so cancelling is harmless outside a trade.
    const Ref<Role> partner = role.state<Offer>().partner;
    if (!partner) return;
    for (Role* side : {&role, partner.get()}) {
        side->state<Offer>() = {};
        side->send(server::dealFinish{});
        side->send(server::pfErr{.err = why});
    }
}

void cancel(Role& role) {
    endTrade(role, "交易已取消");
}

Role& nearbyPlayer(Role& role, std::string_view name) {
    Role* other = Accounts::instance().findByName(name);
    require(other && other != &role && other->isOnline(), "对方不在线");
    const std::optional<double> distance = World::distance(role, *other);
    require(distance && *distance <= Define::dealDist(), "距离太远，无法交易");
    return *other;
}

void onInvite(Role& role, const request::dealInvite& request) {
    Role& other = nearbyPlayer(role, request.name);
    other.state<Invitation>().from = role;
    other.send(server::dealInvite{role.name});
}

void onAgree(Role& role, const request::dealAgree& request) {
    Role& other = nearbyPlayer(role, request.name);
    require(role.state<Invitation>().from == &other, "邀请已失效");
    role.state<Invitation>() = {};
    // Both may still be trading with others. Those trades must end before the new partners are
    // set, since ending one resets the whole offer.
    cancel(role);
    cancel(other);
    role.state<Offer>().partner = other;
    other.state<Offer>().partner = role;
    role.send(server::dealBegin{other.name});
    other.send(server::dealBegin{role.name});
}

void onRefuse(Role& role) {
    if (const Ref<Role> inviter = std::exchange(role.state<Invitation>().from, {}))
        inviter->send(server::pfErr{.err = "对方拒绝了你的交易请求"});
}

void onAdd(Role& role, const request::dealAdd& request) {
    Offer& offer = unlockedOfferOf(role);
    BagGrid stack = Bag::byKey(role, request.gridId);
    require(stack.bind == 0, "绑定物品不能交易");
    require(request.count > 0 && request.count <= stack.cnt, "道具不足");
    for (const auto& [slot, offered] : offer.stacks)
        require(offered.grid != stack.grid, "该物品已在交易栏中");

    // The stack is a copy: its count becomes the offered amount and its index the lowest free
    // trade slot. With slots 1 and 3 taken it gets 2; with all eight taken it reaches 9 and is
    // refused.
    stack.cnt = request.count;
    for (stack.index = 1; offer.stacks.contains(stack.index);) ++stack.index;
    require(stack.index <= slotsPerSide, "交易栏已满");
    offer.stacks[stack.index] = stack;
    echo(role, server::dealAdd{.itemData = stack});
}

void onRemove(Role& role, const request::dealRemove& request) {
    if (unlockedOfferOf(role).stacks.erase(request.index) > 0)
        echo(role, server::dealRemove{.index = request.index});
}

/// An amount that cannot be offered is answered with the one that stands, which puts the field right.
void onMoney(Role& role, const request::dealMoney& request) {
    Offer& offer = offerOf(role);
    // A locked offer keeps its amount, yet the request is still answered rather than refused.
    if (!offer.isLocked) offer.money = std::min(request.money, Wallet::balance(role, Currency::Money));
    echo(role, server::dealMoney{.money = offer.money});
}

void onLock(Role& role, const request::dealLock& request) {
    Offer& offer = offerOf(role);
    offer.isLocked = request.isLock == 1;
    // Unlocking voids both sides' locks and confirmations, so nobody stays committed to terms that
    // may change. If A has confirmed and B unlocks, A must lock and confirm again.
    if (!offer.isLocked)
        for (Offer* side : {&offer, &offerOf(*offer.partner)}) side->isLocked = side->isSealed = false;
    echo(role, server::dealLock{.isLock = request.isLock});
}

/// The role still has what it offered, and its partner has room for it.
bool canDeliver(Role& role) {
    const Offer& offer = offerOf(role);
    const auto isHeld = [&](const auto& offered) {
        return std::ranges::any_of(Bag::stacks(role), [&](const auto& held) {
            return held.second.grid == offered.second.grid && held.second.cnt >= offered.second.cnt;
        });
    };
    return std::ranges::all_of(offer.stacks, isHeld) &&
           offer.money <= Wallet::balance(role, Currency::Money) &&
           std::ssize(offer.stacks) <= Bag::freeSlots(*offer.partner);
}

void deliver(Role& role) {
    const Offer& offer = offerOf(role);
    // The stored index is a trade slot, so the bag's own index is looked up again by grid.
    for (const auto& [slot, stack] : offer.stacks)
        Bag::put(*offer.partner, Bag::remove(role, Bag::byKey(role, stack.grid).index, stack.cnt));
    Wallet::pay(role, Currency::Money, offer.money);
    Wallet::earn(*offer.partner, Currency::Money, offer.money);
}

void onDeal(Role& role) {
    Offer& offer = offerOf(role);
    Role& partner = *offer.partner;
    require(offer.isLocked && offerOf(partner).isLocked, "双方锁定后才能交易");
    offer.isSealed = true;
    echo(role, server::dealSeal{});
    if (!offerOf(partner).isSealed) return;

    // Both sides are checked before either delivers, so a failure leaves both bags and wallets
    // untouched.
    if (!canDeliver(role) || !canDeliver(partner)) return endTrade(role, "背包空间或物品不足，交易失败");
    deliver(role);
    deliver(partner);
    endTrade(role, "交易成功");
}

} // namespace

/// Trade between two connected players.
class Trade : public Feature<Trade> {
public:
    Trade() {
        on<request::dealInvite>(onInvite);
        on<request::dealAgree>(onAgree);
        on<request::dealRefuse>(onRefuse);
        on<request::dealAdd>(onAdd);
        on<request::dealRemove>(onRemove);
        on<request::dealMoney>(onMoney);
        on<request::dealLock>(onLock);
        on<request::dealDeal>(onDeal);
        on<request::dealCancel>(cancel);
        listen<LoggedOut>([](const LoggedOut& left) { cancel(left.role); });
    }
};

PRACTICE_FEATURE(Trade)

} // namespace jade::practice
