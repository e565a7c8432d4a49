// The boss handbook: an entry is challenged until its boss falls, then activated and raised with the boss's
// material. A challenge, or a look for more material, walks the hero to the boss on its row's map and hunts
// it; a boss of the entry's name felled anywhere counts, as the field's lord that stands beside the
// handbook's. The set bonuses come from the class's table, and the totals from every entry of every series.

#include "common/CreatureTables.h"
#include "module/BossIllustrated/IllustratedModel.h"
#include "practice/Feature.h"
#include "practice/features/Bag.h"
#include "practice/features/Travel.h"
#include "practice/features/Wallet.h"

#include <map>
#include <set>

namespace jade::practice {
namespace {

/// What a role has of each boss, by its code.
struct HandbookEntries {
    std::map<std::string, int, std::less<>> level; ///< n of the row; absent before activation.
    std::set<std::string, std::less<>> fought;     ///< Bosses felled, whose entry may now be activated.
};

std::string keyOf(const Role& role, std::string_view code, int n) {
    return fmt::format("{}_{}_{}", code, static_cast<int>(role.job), n);
}

/// The rows of the series for the role's class, at their current levels.
std::vector<std::pair<std::string, RowPtr<HandbookRow>>> rowsOf(Role& role, int tab) {
    const HandbookEntries& entries = role.state<HandbookEntries>();
    std::vector<std::pair<std::string, RowPtr<HandbookRow>>> rows;
    for (const auto& [key, row] : excel::handbook) {
        if (row->tab != tab || row->job != role.job || row->level != 1) continue;
        const auto found = entries.level.find(row->handBookType);
        const std::string current =
            keyOf(role, row->handBookType, found == entries.level.end() ? 0 : found->second);
        rows.emplace_back(current, excel::handbook.at(current));
    }
    return rows;
}

int stateOf(Role& role, const HandbookRow& row) {
    const HandbookEntries& entries = role.state<HandbookEntries>();
    if (entries.level.contains(row.handBookType)) return IllustratedModel::UPGRADE;
    return entries.fought.contains(row.handBookType) ? IllustratedModel::ACTIVATE
                                                     : IllustratedModel::CHALLENGE;
}

/// Whether every boss that a set bonus names stands at its stage or beyond.
bool isReached(Role& role, const HandBookAttrAddRow& bonus) {
    const HandbookEntries& entries = role.state<HandbookEntries>();
    for (const std::string& condition : bonus.conditions) {
        const auto last = condition.rfind('_');
        const auto code = condition.substr(0, condition.find('_'));
        const auto found = entries.level.find(code);
        if (found == entries.level.end() || found->second < std::stoi(condition.substr(last + 1)))
            return false;
    }
    return !bonus.conditions.empty();
}

void addTo(AttrBlock& total, const AttrRow& row) {
    for (const Property& property : PROPERTY) total.*property.member += property.of(row);
}

void sendSeries(Role& role, int tab) {
    server::bosstujianInfo reply{.tab = tab};
    for (const auto& [key, row] : rowsOf(role, tab)) {
        reply.tujianIdList.push_back(key);
        reply.tujianstateList.push_back(stateOf(role, *row));
    }
    for (const auto& [code, n] : role.state<HandbookEntries>().level)
        if (const auto row = excel::handbook.find(keyOf(role, code, n))) addTo(reply.totalAttr, *row);
    for (const auto& [number, bonus] : IllustratedModel::getAttrTab(static_cast<Job>(role.job))) {
        if (!isReached(role, *bonus)) continue;
        reply.attrIdList.push_back(number);
        addTo(reply.totalAttr, *bonus);
    }
    role.send(reply);
}

void goToBoss(Role& role, const HandbookRow& row) {
    Travel::hunt(role, row.bossid, row.mapid);
}

RowPtr<HandbookRow> currentRow(Role& role, const std::string& key) {
    const auto row = excel::handbook.find(key);
    require(row && row->job == role.job, "图鉴不存在");
    const auto found = role.state<HandbookEntries>().level.find(row->handBookType);
    require((found == role.state<HandbookEntries>().level.end() ? 0 : found->second) == row->level - 1,
            "图鉴已变化，请刷新");
    return row;
}

void onUp(Role& role, const request::bosstujianUp& request) {
    const auto row = currentRow(role, request.tujianId);
    if (stateOf(role, *row) == IllustratedModel::CHALLENGE) return goToBoss(role, *row);
    require(!row->nextId.empty(), "图鉴已满级");
    const HandbookCost& cost = row->consumeid.at(0);
    Wallet::charge(role, {{cost.itemId, cost.cnt, "图鉴材料不足"}});
    role.state<HandbookEntries>().level[row->handBookType] = row->level;
    sendSeries(role, row->tab);
    role.send(server::bosstujianUp{});
}

void onToMap(Role& role, const request::bosstujianToMap& request) {
    goToBoss(role, *currentRow(role, request.tujianId));
}

} // namespace

class Handbook : public Feature<Handbook> {
public:
    Handbook() {
        on<request::bosstujianInfo>([](Role& role, const request::bosstujianInfo& request) {
            require(excel::uiShowNum.find(static_cast<int>(request.tab)), "图鉴系列不存在");
            sendSeries(role, static_cast<int>(request.tab));
        });
        on<request::bosstujianUp>(onUp);
        on<request::bosstujianToMap>(onToMap);
        listen<MonsterKilled>([](const MonsterKilled& kill) {
            const auto monster = excel::Monster.find(kill.monsterId);
            if (!monster) return;
            for (const auto& [key, row] : excel::handbook)
                if (row->level == 1 && row->job == kill.killer.job && row->name == monster->name)
                    kill.killer.state<HandbookEntries>().fought.insert(row->handBookType);
        });
        command("tujian", [](Role& role, Arguments&) {
            // Every boss of the first series felled, and enough material to raise them all a stage.
            for (const auto& [key, row] : excel::handbook)
                if (row->tab == 1 && row->level == 1)
                    role.state<HandbookEntries>().fought.insert(row->handBookType);
            for (int boss = 1; boss <= 6; ++boss) Bag::give(role, fmt::format("item_tj{}", boss), 30);
        });
    }
};

PRACTICE_FEATURE(Handbook)

} // namespace jade::practice
