// Inner power, rebirth and samsara, and the look at another player's equipment.

#include "common/CreatureTables.h"
#include "module/rolePanel/RoleTables.h"
#include "module/systemOpen/SystemOpenTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Attributes.h"
#include "practice/features/Bag.h"
#include "practice/features/Equipment.h"
#include "practice/features/Levels.h"
#include "practice/features/People.h"
#include "practice/features/Wallet.h"
#include "practice/features/Wings.h"

namespace jade::practice {
namespace {

// Both exchanges start with this count in Progress and return to it on DayBegan; each is spent
// separately.
constexpr int exchangesADay = 3;
// An exchange costs a level, so a role at 81 comes out at 80 and can still be reborn, but must
// climb back to 81 before it can exchange again.
constexpr int rebirthLevel = 80, cultivationExchangeLevel = 81, karmaExchangeLevel = 111;
// Charged for cultivation when the level's row has no positive bindmoney.
constexpr std::int64_t cultivationPrice = 500000;

// Kept on the role through role.state. The count of rebirths is not here but in role.zhuan, while
// the inner power's level and the samsara stage are. The level starts at 1, the row that
// addBonuses takes as its zero; the stage starts at 0, so the first row to be bought is 1.
struct Progress {
    int neigongLv = 1;
    std::int64_t neigongExp = 0; ///< Gathered from the kills since the inner power opened.
    std::int64_t xiuwei = 60000; ///< Enough for the first rebirth.
    int cultivationExchanges = exchangesADay;
    std::int64_t stage = 0;
    std::int64_t yehuo = 90000; ///< Enough for the first stage.
    int karmaExchanges = exchangesADay;
};

// Callers change the amounts through this reference, so it has to lead to the same object on each
// call for a role.
Progress& of(Role& role) {
    return role.state<Progress>();
}

// Carries the totals as they stand, not a difference, so call it after the change that it is to
// report.
void sendInnerPower(Role& role) {
    role.send(server::neigongQuery{.neigongLv = of(role).neigongLv, .neigongExp = of(role).neigongExp});
}

void sendRebirth(Role& role) {
    role.send(server::zhuanshengQuery{
        .zhuan = role.zhuan, .xiuwei = of(role).xiuwei, .exchangeCntLeft = of(role).cultivationExchanges});
}

// Login does not send this one; the client gets it by asking with lunhuiQuery, or after a change.
void sendSamsara(Role& role) {
    role.send(server::lunhuiQuery{
        .jinshen = of(role).stage, .yehuo = of(role).yehuo, .exchangeCntLeft = of(role).karmaExchanges});
}

/// Once the inner power has opened, each kill brings as much of its experience as the monster has levels.
void gainInnerPower(const MonsterKilled& kill) {
    const auto opening = excel::systemOpen.find("neigong");
    const auto monster = excel::Monster.find(kill.monsterId);
    // A monster without a row, or a missing opening row, gives nothing and raises no refusal. A
    // killer exactly at openLv already gains: a level 60 monster then adds 60.
    if (!monster || !opening || kill.killer.level < opening->openLv) return;
    of(kill.killer).neigongExp += monster->level;
    sendInnerPower(kill.killer);
}

// Raises one level per request and keeps the surplus: with 250 gathered and 100 needed, 150 stay
// for the next level.
void raiseInnerPower(Role& role) {
    Progress& growth = of(role);
    const auto row = excel::RoleInside.find(growth.neigongLv);
    // The price stands in the row of the present level, unlike rebirth and samsara, which read the
    // next row. A row with needExp of 0 marks the end.
    require(row && row->needExp > 0, "内功已满级");
    require(growth.neigongExp >= row->needExp, "内功经验不足");
    growth.neigongExp -= row->needExp;
    ++growth.neigongLv;
    sendInnerPower(role);
    Attributes::refresh(role);
}

void beReborn(Role& role) {
    require(role.level >= rebirthLevel, fmt::format("{}级才能转生", rebirthLevel));
    // The price of a rebirth stands in the row it leads to: a role with zhuan 0 pays the exp of
    // row 1.
    const auto next = excel::Zhuansheng.find(role.zhuan + 1);
    require(next, "转生已满级");
    require(of(role).xiuwei >= next->exp, "修为不足");
    of(role).xiuwei -= next->exp;
    ++role.zhuan;
    sendRebirth(role);
    // Has to follow the raised zhuan, because addBonuses picks the rebirth row by it. Reborn is
    // told last, so its listeners find the new count and the price already taken.
    Attributes::refresh(role);
    tell(Reborn{role});
}

/// A level is given up with the bound money.
void exchangeForCultivation(Role& role) {
    require(role.level >= cultivationExchangeLevel,
            fmt::format("{}级以上才能使用", cultivationExchangeLevel));
    require(of(role).cultivationExchanges > 0, "今日兑换次数已用完");
    // Read before the level falls, so the gain belongs to the level that is given up.
    const auto row = excel::ZhuanshengXiuweiGet.find(role.level);
    require(row, "没有可兑换的修为");
    // Stands ahead of the three changes below, so that if the payment is refused the count, the
    // xiuwei and the level are untouched.
    Wallet::pay(role, Currency::BindMoney, row->bindmoney > 0 ? row->bindmoney : cultivationPrice);
    --of(role).cultivationExchanges;
    of(role).xiuwei += row->xiuwei;
    // Starting at 83, the three exchanges of a day use the rows 83, 82 and 81 and leave the role
    // at 80.
    Levels::setLevel(role, role.level - 1);
    sendRebirth(role);
}

void practise(Role& role) {
    // The stage is 64 bits wide but the table is keyed by int, hence the cast.
    const auto next = excel::Lunhui.find(static_cast<int>(of(role).stage + 1));
    require(next, "轮回已满级");
    require(of(role).yehuo >= next->consume, "业力不足");
    of(role).yehuo -= next->consume;
    ++of(role).stage;
    sendSamsara(role);
    Attributes::refresh(role);
}

/// A level is given up with the bound money here too, as the window's two levels say.
void exchangeForKarma(Role& role) {
    require(role.level >= karmaExchangeLevel, fmt::format("{}级以上才能使用", karmaExchangeLevel));
    require(of(role).karmaExchanges > 0, "今日兑换次数已用完");
    const auto row = excel::LunhuiYehuoiGet.find(role.level);
    require(row, "没有可兑换的业力");
    // The row's price is taken as it is; cultivationPrice plays no part here.
    Wallet::pay(role, Currency::BindMoney, row->bindmoney);
    --of(role).karmaExchanges;
    of(role).yehuo += row->yehuo;
    Levels::setLevel(role, role.level - 1);
    sendSamsara(role);
}

/// Whatever gives a role one of the three amounts, a reward or a pill, adds it to the count that its tab
/// shows.
void keepAmount(std::string itemId, std::int64_t Progress::*amount, void (*show)(Role&)) {
    // The pointer to member picks the amount and the function picks the tab to refresh. Both are
    // captured by value, since the parameters are gone by the time the handler runs.
    Bag::keepAsAmount(std::move(itemId), [amount, show](Role& role, std::int64_t count) {
        of(role).*amount += count;
        show(role);
    });
}

// Adds the whole present bonus to a total built by Attributes, not the step since the last rise,
// which is why a change of level, zhuan or stage is followed by a refresh.
void addBonuses(const AddingAttributes& adding) {
    Role& role = adding.role;
    AttrBlock& total = adding.total;
    const auto add = [&total](const AttrBlock* bonus) {
        if (!bonus) return;
        for (const Property& property : PROPERTY) total.*property.member += property.of(*bonus);
    };
    // Counts just what the pool has grown since level 1: if row 1 holds 500 and the present row
    // 900, 400 are added, and a role at level 1 gets 0.
    if (const auto pool = excel::RoleInside.find(of(role).neigongLv))
        total.maxNeigong += pool->poolOf(role.job) - excel::RoleInside.at(1)->poolOf(role.job);
    // A missing row comes out as a null pointer, which add skips, so a role without a bonus needs
    // no case of its own.
    add(excel::ZhuanshengAttr.find(zhuanshengKey(role.job, role.zhuan)).get());
    add(excel::LunhuiAttr.find(lunhuiKey(role.job, of(role).stage)).get());
}

/// A made-up player has worn nothing that anybody gave him: he shows a set of his class, with the god pieces
/// of the fourth rebirth.
std::vector<EquipSlot> madeUpSet(const Role& role) {
    std::vector<EquipSlot> pieces;
    // The item's id is put together from class, area and grade: class 2, area 5 and grade 1104
    // make equip_2_5_1104.
    const auto wear = [&](Area area, int position, int grade) {
        pieces.push_back(
            {fmt::format("equip_{}_{}_{}", role.job, static_cast<int>(area), grade), area, position, 1});
    };
    wear(AREA_WEAPON, 1, 104);
    wear(AREA_CLOTHING, 1, 104);
    for (const Area area : {AREA_HELMET, AREA_NECKLACE, AREA_WAISTBAND, AREA_SHOES}) wear(area, 1, 1104);
    // Rings and bracelets are worn in pairs, so these four bring the set to ten pieces.
    for (const Area area : {AREA_RING, AREA_BRACELET})
        for (const int position : {1, 2}) wear(area, position, 1104);
    return pieces;
}

void examine(Role& role, const request::roleExamine& request) {
    Role& other = People::withId(request.id);
    std::vector<EquipSlot> worn = Equipment::worn(other);
    // Real equipment goes first. The set fills this reply alone and is not put on the other role;
    // a player who is no regular and wears nothing is shown with an empty list.
    if (worn.empty() && People::isRegular(other)) worn = madeUpSet(other);
    role.send(server::roleExamine{.name = other.name,
                                  .sex = other.sex,
                                  .job = other.job,
                                  .lv = other.level,
                                  .list = std::move(worn),
                                  .wingId = Wings::levelOf(other)});
}

} // namespace

class Growth : public Feature<Growth> {
public:
    Growth() {
        on<request::neigongUp>(raiseInnerPower);
        on<request::zhuanshengUp>(beReborn);
        on<request::zhuanshengBuy>(exchangeForCultivation);
        on<request::lunhuiQuery>(sendSamsara);
        on<request::lunhuiUp>(practise);
        on<request::lunhuiBuy>(exchangeForKarma);
        on<request::roleExamine>(examine);
        listen<AddingAttributes>(addBonuses);
        listen<MonsterKilled>(gainInnerPower);
        listen<LoggedIn>([](const LoggedIn& login) {
            sendInnerPower(login.role);
            sendRebirth(login.role);
        });
        listen<DayBegan>([](const DayBegan&) {
            for (Role* role : Accounts::instance().all()) {
                // The counts are set, not added to, so exchanges left over from yesterday are
                // lost. Two messages follow because each count travels with its own tab.
                of(*role).cultivationExchanges = of(*role).karmaExchanges = exchangesADay;
                sendRebirth(*role);
                sendSamsara(*role);
            }
        });
        keepAmount("item_neigongExp", &Progress::neigongExp, sendInnerPower);
        keepAmount("item_xiuwei", &Progress::xiuwei, sendRebirth);
        keepAmount("item_yehuo", &Progress::yehuo, sendSamsara);
        for (const auto& [word, itemId] :
             {std::pair{"neigong", "item_neigongExp"}, {"xiuwei", "item_xiuwei"}, {"yehuo", "item_yehuo"}})
            command(fmt::format("{} N", word), [itemId](Role& role, Arguments& line) {
                // Goes through the bag like a reward would, so the handler from keepAmount adds
                // the count and refreshes the tab.
                Bag::give(role, itemId, line.number(1, 100000000));
            });
    }
};

PRACTICE_FEATURE(Growth)

} // namespace jade::practice
