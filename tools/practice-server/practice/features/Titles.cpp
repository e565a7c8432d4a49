// Titles: the ladder of exploit titles, climbed with the exploit points that kills earn, and the collection
// of special titles, one of which may be worn. The held step of the ladder and every owned title of the
// collection add their rows to the role's attributes.

#include "practice/features/Titles.h"

#include "module/chenghao/ChenghaoTables.h"
#include "module/title/TitleTables.h"
#include "practice/features/Attributes.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/People.h"
#include "practice/features/Usables.h"
#include "practice/world/WorldNotices.h"
#include "utils/DefineTables.h"

#include <algorithm>

namespace jade::practice {
namespace {

constexpr std::int64_t exploitPerKill = 500;
/// Whoever passes another on a ranking takes his title within this many ticks.
constexpr std::int64_t ticksBetweenSettlings = 40;
/// Those who play while the server is this many days old or younger are its veterans for good, from the
/// level at which titles open, so that a newcomer's first fights are its own.
constexpr int veteransDays = 7;
constexpr auto veteransTitle = "chenghao_21";
constexpr Constant<int> titleOpenLv{"titleOpenLv"};

struct ExploitLadder {
    std::string titleId = "title_0";
    std::int64_t points = 0;
};

void sendLadder(Role& role) {
    const ExploitLadder& exploit = role.state<ExploitLadder>();
    role.send(server::titleTitleInfo{.titleId = exploit.titleId, .exploit = exploit.points, .showFlag = 1});
}

void gain(Role& role, std::int64_t points) {
    ExploitLadder& exploit = role.state<ExploitLadder>();
    exploit.points = std::min<std::int64_t>(exploit.points + points, 4'000'000'000);
    role.send(server::titleUpdateExploit{.num = exploit.points});
}

/// A role owns what it has earned for good, and what it holds by a standing for as long as it stands there.
struct TitleCollection {
    std::set<std::string> earned;
    std::set<std::string> standing; ///< As the last settling found it.
    std::string worn;

    bool owns(const std::string& id) const { return earned.contains(id) || standing.contains(id); }
};

void sendCollection(Role& role) {
    const TitleCollection& titles = role.state<TitleCollection>();
    server::chenghaoQuery reply{.nowId = titles.worn};
    for (const auto& [id, row] : excel::Chenghao)
        if (titles.owns(id)) reply.list.push_back(id);
    role.send(reply);
}

void putOn(Role& role, const request::chenghaoPutOn& request) {
    TitleCollection& titles = role.state<TitleCollection>();
    require(titles.owns(request.id), "尚未获得该称号");
    titles.worn = request.id;
    sendCollection(role);
}

void putOff(Role& role, const request::chenghaoPutOff& request) {
    TitleCollection& titles = role.state<TitleCollection>();
    require(titles.worn == request.id, "未佩戴该称号");
    titles.worn.clear();
    sendCollection(role);
}

void upgrade(Role& role) {
    ExploitLadder& exploit = role.state<ExploitLadder>();
    const auto held = excel::Title.at(exploit.titleId);
    require(!held->next_id.empty(), "称号已达最高阶");
    require(exploit.points >= held->consume_num, "功勋不足");
    exploit.points -= held->consume_num;
    exploit.titleId = held->next_id;
    sendLadder(role);
    Attributes::refresh(role);
}

void earnVeterans(Role& role) {
    if (Calendar::serverDay() <= veteransDays && role.level >= titleOpenLv() &&
        role.state<TitleCollection>().earned.insert(veteransTitle).second)
        Attributes::refresh(role);
}

/// A title card gives its title for good; the title window shows it when it is next opened.
void useTitleCard(Role& role, const Usables::Use& use) {
    const std::string& id = use.row.clickClosure.at(1).text();
    require(bool(excel::Chenghao.find(id)), "没有这个称号");
    require(use.count == 1, "一次只能使用一张");
    require(role.state<TitleCollection>().earned.insert(id).second, "已拥有该称号");
    Attributes::refresh(role);
}

void addTitles(const AddingAttributes& adding) {
    Attributes::grant(adding.total, *excel::Title.at(adding.role.state<ExploitLadder>().titleId));
    const TitleCollection& titles = adding.role.state<TitleCollection>();
    for (const auto& [id, row] : excel::Chenghao)
        if (titles.owns(id)) Attributes::grant(adding.total, *row);
}

} // namespace

Titles::Titles() {
    on<request::titleTitleInfo>(sendLadder);
    on<request::titleUpgradeTitle>(upgrade);
    listen<MonsterKilled>([](const MonsterKilled& kill) { gain(kill.killer, exploitPerKill); });
    on<request::chenghaoQuery>([](Role& role) {
        settle();
        sendCollection(role);
    });
    on<request::chenghaoPutOn>(putOn);
    on<request::chenghaoPutOff>(putOff);
    Usables::define("chenghao", useTitleCard);
    listen<AddingAttributes>(addTitles);
    listen<LoggedIn>([](const LoggedIn& login) {
        earnVeterans(login.role);
        settle();
    });
    listen<LevelChanged>([](const LevelChanged& change) {
        earnVeterans(change.role);
        settle();
    });
    listen<Tick>([](const Tick& tick) {
        if (tick.number % ticksBetweenSettlings == 0) settle();
    });
    listen<Dressing>([](const Dressing& dressing) {
        const std::string& held = dressing.role.state<ExploitLadder>().titleId;
        dressing.look.title = held == "title_0" ? "" : held;
        const std::string& worn = dressing.role.state<TitleCollection>().worn;
        const auto row = worn.empty() ? nullptr : excel::Chenghao.find(worn);
        dressing.look.titleEffect = row ? std::to_string(row->modelId) : "";
    });
    // The slayer's tasks reward these points, which the title window counts.
    Bag::keepAsAmount("item_exploit", gain);
    command("exploit N", [](Role& role, Arguments& line) { gain(role, line.number(0, 4'000'000'000)); });
}

void Titles::settle() {
    // Everyone is counted on the titles as they were, and only then do the changes take effect.
    std::vector<std::pair<Role*, std::set<std::string>>> found;
    for (Role* role : People::all()) {
        std::set<std::string> held;
        tell(CountingTitles{*role, held});
        if (held != role->state<TitleCollection>().standing) found.emplace_back(role, std::move(held));
    }
    for (auto& [role, held] : found) {
        TitleCollection& titles = role->state<TitleCollection>();
        titles.standing = std::move(held);
        if (!titles.worn.empty() && !titles.owns(titles.worn)) titles.worn.clear();
        Attributes::refresh(*role);
    }
}

PRACTICE_FEATURE(Titles)

} // namespace jade::practice
