#include "practice/features/Rankings.h"

#include "module/rank/RankItem.h"
#include "practice/features/Attributes.h"
#include "practice/features/Equipment.h"
#include "practice/features/People.h"
#include "practice/features/Titles.h"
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

/// Everyone with a place on the board, best first; of those with equal scores, the real roles first.
std::vector<std::pair<Role*, Score>> ranked(RankType board) {
    std::vector<std::pair<Role*, Score>> ranked;
    for (Role* each : People::all())
        if (auto score = scoreOf(*each, board)) ranked.emplace_back(each, std::move(*score));
    std::ranges::stable_sort(ranked, std::greater{}, [](const auto& each) { return each.second.value; });
    return ranked;
}

void sendBoard(Role& role, const request::rankRank& request) {
    server::rankRank reply{.id = request.id};
    for (const auto& [each, score] : ranked(RankType{request.id})) {
        if (reply.list.size() == places) break;
        reply.list.push_back({each->name, each->id, each->job, score.shown, each->guildName});
        if (each == &role) reply.selfRank = std::ssize(reply.list);
    }
    role.send(reply);
}

/// The titles of the first place of the boards that have one: the greatest level, and the greatest attack
/// of each class.
constexpr std::pair<RankType, std::string_view> firstPlaceTitles[] = {{RankType::Level, "chenghao_15"},
                                                                      {RankType::Warrior, "chenghao_12"},
                                                                      {RankType::Master, "chenghao_13"},
                                                                      {RankType::Taoist, "chenghao_14"}};

void countTitles(const CountingTitles& counting) {
    for (const auto& [board, title] : firstPlaceTitles) {
        const auto standings = ranked(board);
        if (!standings.empty() && standings.front().first == &counting.role) counting.held.emplace(title);
    }
}

} // namespace

/// The leaderboards, worked out when they are asked for.
class Rankings : public Feature<Rankings> {
public:
    Rankings() {
        on<request::rankRank>(&sendBoard);
        listen<CountingTitles>(&countTitles);
    }
};

PRACTICE_FEATURE(Rankings)

} // namespace jade::practice
