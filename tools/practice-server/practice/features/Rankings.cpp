#include "practice/features/Rankings.h"

#include "module/rank/RankItem.h"
#include "practice/features/Attributes.h"
#include "practice/features/Equipment.h"
#include "practice/features/People.h"
#include "store/ItemRecord.h"
#include "store/SuitTables.h"
#include "store/Suits.h"

namespace jade::practice {
namespace {

constexpr std::size_t places = 100;

struct Score {
    std::int64_t value = 0;
    std::string shown = std::to_string(value);
};

/// The regulars own nothing, so what they have is made up from their level.
int madeUpStage(const Role& regular) {
    return std::max(0, (regular.level - 55) / 10);
}

Score wingScore(Role& role) {
    int stage = People::isRegular(role) ? madeUpStage(role) : 0;
    if (!People::isRegular(role)) tell(Scoring{role, stage});
    return {stage};
}

Score suitScore(Role& role) {
    ItemList worn;
    for (const EquipSlot& piece : Equipment::worn(role)) worn.push_back(makeItem(GridSlotData::of(piece)));
    const auto job = static_cast<Job>(role.job);
    const auto reached = People::isRegular(role) ? suitTier(job, EquipType::God, madeUpStage(role))
                                                 : reachedTiers(job, SuitCounts::of(worn)).god;
    // A tier's key ends in its number: "ZS_3".
    for (const auto& [key, row] : excel::equipShenSuit)
        if (reached && row.shared() == reached.shared()) return {key.back() - '0', key};
    return {0, ""};
}

/// None for a role that has no place on this board.
std::optional<Score> scoreOf(Role& role, RankType board) {
    const auto attack = [&](Job job, auto AttrBlock::*kind) {
        return role.job == job ? std::optional(Score{Attributes::of(role).*kind}) : std::nullopt;
    };
    switch (board) {
    case RankType::Level: return Score{role.level};
    case RankType::Warrior: return attack(JOB_WARRIOR, &AttrBlock::wugongMax);
    case RankType::Master: return attack(JOB_MASTER, &AttrBlock::mogongMax);
    case RankType::Taoist: return attack(JOB_TAOIST, &AttrBlock::daogongMax);
    case RankType::Wing: return wingScore(role);
    case RankType::GodSuit: return suitScore(role);
    }
    return std::nullopt;
}

void sendBoard(Role& role, const request::rankRank& request) {
    std::multimap<std::int64_t, server::RankRecord, std::greater<>> ranked;
    for (Role* each : People::all())
        if (const auto score = scoreOf(*each, RankType{request.id}))
            ranked.emplace(score->value, server::RankRecord{each->name, each->id, each->job, score->shown,
                                                            each->guildName});

    server::rankRank reply{.id = request.id};
    for (const auto& [value, record] : ranked) {
        if (reply.list.size() == places) break;
        reply.list.push_back(record);
        if (record.id == role.id) reply.selfRank = std::ssize(reply.list);
    }
    role.send(reply);
}

} // namespace

/// The leaderboards, worked out when they are asked for.
class Rankings : public Feature<Rankings> {
public:
    Rankings() { on<request::rankRank>(&sendBoard); }
};

PRACTICE_FEATURE(Rankings)

} // namespace jade::practice
