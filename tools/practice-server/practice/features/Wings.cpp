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
constexpr int newcomersWing = 1; // The trial wing, which grants nothing.
constexpr auto wingFeature = "godWing";
constexpr int madeUpPlayersWing = 6;

struct Wing {
    int level = newcomersWing;
    std::int64_t blessing = 0;
};

Wing& of(Role& role) {
    return role.state<Wing>();
}

void sendInfo(Role& role) {
    role.send(server::wingWingInfo{.wingId = of(role).level, .progress = of(role).blessing});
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
    const std::int64_t held = Bag::count(role, row->consume_id);
    if (held < row->consume_num) {
        require(request.autoBuy == 1, "羽毛不足");
        // The gold pays for what is missing, and the bag gives what it has.
        Wallet::pay(role, Currency::Gold, priceOfFeathers(row->consume_num - held));
        if (held > 0) Bag::take(role, row->consume_id, held);
    } else {
        Bag::take(role, row->consume_id, row->consume_num);
    }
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
        of(role) = {.level = static_cast<int>(line.number(0, 16))};
        Attributes::refresh(role);
    });
}

int Wings::levelOf(Role& role) {
    if (People::isRegular(role)) return madeUpPlayersWing;
    // The trial wing is held from the start, but worn only once the feature opens.
    const auto feature = excel::systemOpen.find(wingFeature);
    return feature && role.level < feature->openLv ? 0 : of(role).level;
}

PRACTICE_FEATURE(Wings)

} // namespace jade::practice
