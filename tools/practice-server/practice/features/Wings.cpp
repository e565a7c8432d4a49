// The wing that a role wears, trained for feathers, or for gold with auto-buy, until its blessing is full.

#include "practice/features/Wings.h"

#include "module/shop/ShopTables.h"
#include "module/systemOpen/SystemOpenTables.h"
#include "module/wing/WingTables.h"
#include "practice/features/Attributes.h"
#include "practice/features/Bag.h"
#include "practice/features/People.h"
#include "practice/features/Rankings.h"
#include "practice/features/Wallet.h"
#include "practice/world/WorldNotices.h"

namespace jade::practice {
namespace {

constexpr auto featherId = "item_ym";
constexpr int trialWing = 1; // Grants nothing.
constexpr auto wingFeature = "godWing";
constexpr int madeUpPlayersWing = 6;

struct Wing {
    int level = 0;
    std::int64_t blessing = 0;
    bool isGiven = false; ///< The trial wing has been given, or a level set by hand.
};

Wing& of(Role& role) {
    return role.state<Wing>();
}

/// The trial wing comes with the first look at the wing window, which opens with the feature. The client
/// learns of a wing only from the window's messages, so a wing given any sooner would show on the map but not
/// on the role. It comes with the feathers that raise it to the next level, which grants something, as the
/// guide that opens the window has the player train it.
void sendInfo(Role& role) {
    Wing& wing = of(role);
    const auto feature = excel::systemOpen.find(wingFeature);
    if (!wing.isGiven && (!feature || role.level >= feature->openLv)) {
        wing = {.level = trialWing, .isGiven = true};
        const auto row = excel::Wing.at(trialWing);
        const std::int64_t trainings =
            (row->blessing + row->minbless - 1) / std::max<std::int64_t>(1, row->minbless);
        Bag::give(role, row->consume_id, trainings * row->consume_num, true);
        Attributes::refresh(role);
    }
    role.send(server::wingWingInfo{.wingId = wing.level, .progress = wing.blessing});
}

/// What the feathers that the bag lacks cost in the shop.
std::int64_t priceOfFeathers(std::int64_t count) {
    for (const auto& [key, row] : excel::Shop)
        if (row->tab == 0 && row->itemId == featherId) return row->discount * count;
    refuse("羽毛暂不出售");
}

void train(Role& role, const request::wingUpgradeWing& request) {
    Wing& wing = of(role);
    const auto row = excel::Wing.find(wing.level);
    require(row && row->blessing > 0, "神翼已满阶");
    const std::int64_t held = std::min<std::int64_t>(Bag::count(role, row->consume_id), row->consume_num);
    require(held == row->consume_num || request.autoBuy == 1, "羽毛不足");
    // The gold pays for what is missing, and the bag gives what it has.
    Wallet::charge(
        role, {{row->consume_id, held},
               {Currency::Gold, held < row->consume_num ? priceOfFeathers(row->consume_num - held) : 0}});
    wing.blessing += row->minbless;
    const bool rises = wing.blessing >= row->blessing;
    if (rises) {
        ++wing.level;
        wing.blessing = 0;
    }
    role.send(server::wingUpgradeWing{.wingId = wing.level, .progress = wing.blessing});
    if (rises) Attributes::refresh(role);
}

void addWing(const AddingAttributes& adding) {
    const auto row = excel::Wing.find(of(adding.role).level);
    if (!row) return;
    for (const Property& property : PROPERTY) adding.total.*property.member += property.of(*row);
}

} // namespace

Wings::Wings() {
    on<request::wingWingInfo>(sendInfo);
    on<request::wingUpgradeWing>(train);
    listen<AddingAttributes>(addWing);
    listen<LoggingIn>([](const LoggingIn& login) { login.reply.wingId = levelOf(login.role); });
    listen<Dressing>([](const Dressing& dressing) {
        if (const auto row = excel::Wing.find(levelOf(dressing.role))) dressing.look.wing = row->modeId;
    });
    listen<Scoring>([](const Scoring& scoring) { scoring.wingStage = of(scoring.role).level; });
    command("wing N", [](Role& role, Arguments& line) {
        of(role) = {.level = static_cast<int>(line.number(0, 16)), .isGiven = true};
        Attributes::refresh(role);
    });
}

int Wings::levelOf(Role& role) {
    return People::isRegular(role) ? madeUpPlayersWing : of(role).level;
}

PRACTICE_FEATURE(Wings)

} // namespace jade::practice
