// The blacksmith's trials: a boss for each slot of equipment, in the tier of the role's rebirths, entered for
// points that grow while the role is online, up to a cap.

#include "module/blacksmith/BlacksmithTables.h"
#include "module/mission/FubenTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/ActivityCalendar.h"
#include "practice/features/Calendar.h"
#include "practice/features/DailyDungeons.h"
#include "practice/features/World.h"
#include "practice/world/Monster.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr Constant<int> minutesPerGain{"equipFubenUpdateMin"};
constexpr std::int64_t ticksPerSecond = 20;
/// What a new role starts with: enough for a trial of each of the smaller pieces.
constexpr std::int64_t firstPoints = 3600;

struct TrialPoints {
    std::int64_t score = firstPoints;
    std::int64_t nextGainAt = 0; ///< Unix seconds; 0 while the points are at the cap.
};

std::int64_t cap() {
    return Define::equipFubenMaxScore();
}

std::int64_t secondsPerGain() {
    return std::int64_t{minutesPerGain()} * 60;
}

/// Starts the wait for the next gain, unless one is under way or the points are full.
void keepGaining(TrialPoints& points) {
    if (points.score >= cap())
        points.nextGainAt = 0;
    else if (points.nextGainAt == 0)
        points.nextGainAt = Calendar::now() + secondsPerGain();
}

void sendPoints(Role& role) {
    TrialPoints& points = role.state<TrialPoints>();
    keepGaining(points);
    const std::int64_t wait =
        points.nextGainAt == 0 ? 0 : std::max<std::int64_t>(0, points.nextGainAt - Calendar::now());
    role.send(server::equipectypeInfo{.score = points.score, .totalScore = points.score, .remainSec = wait});
}

void gain(Role& role) {
    TrialPoints& points = role.state<TrialPoints>();
    keepGaining(points);
    if (points.nextGainAt == 0 || Calendar::now() < points.nextGainAt) return;
    points.score = std::min(cap(), points.score + Define::equipFubenUpdateScore());
    points.nextGainAt = 0;
    keepGaining(points);
    role.send(server::equipectypeScore{.score = points.score});
}

void enter(Role& role, const request::equipectypeEnter& request) {
    RowPtr<EquipFubenRow> trial;
    for (const auto& [key, row] : excel::EquipFuben)
        if (row->etype == request.index && row->zhuan <= role.zhuan) trial = row;
    require(bool(trial), "没有这个试炼");
    const auto dungeon = excel::Fuben.at(trial->fuben);
    require(role.level >= dungeon->lvCap, fmt::format("需要{}级才能挑战", dungeon->lvCap));
    TrialPoints& points = role.state<TrialPoints>();
    require(points.score >= trial->score, "副本点数不足");
    points.score -= trial->score;
    keepGaining(points);
    role.send(server::equipectypeScore{.score = points.score});
    // An entry counts in the day's activities, as that of any other dungeon does.
    ActivityCalendar::done(role, "tjsl");
    DailyDungeons::start(role, trial->fuben);
    Player& player = World::playerOf(role);
    player.zone().add<Monster>(dungeon->monsterId, player.zone().roomyPoint(player.position(), {400, 200}));
}

} // namespace

class BlacksmithTrials : public Feature<BlacksmithTrials> {
public:
    BlacksmithTrials() {
        on<request::equipectypeInfo>(sendPoints);
        on<request::equipectypeEnter>(enter);
        listen<Tick>([](const Tick& tick) {
            if (tick.number % ticksPerSecond != 0) return;
            for (Role* role : Accounts::instance().online()) gain(*role);
        });
    }
};

PRACTICE_FEATURE(BlacksmithTrials)

} // namespace jade::practice
