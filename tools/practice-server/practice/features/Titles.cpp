// Titles: the ladder of exploit titles, climbed with the exploit points that kills earn, and the collection
// of special titles, one of which may be worn.

#include "module/chenghao/ChenghaoTables.h"
#include "module/title/TitleTables.h"
#include "practice/Feature.h"
#include "practice/world/WorldNotices.h"

#include <algorithm>

namespace jade::practice {
namespace {

constexpr std::int64_t exploitPerKill = 500;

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

/// Every role owns a few titles from the start, one of them out of the list, and wears none.
struct TitleCollection {
    std::vector<std::string> owned{"chenghao_2", "chenghao_12", "chenghao_17", "chenghao_19", "chenghao_23"};
    std::string worn;
};

void sendCollection(Role& role) {
    const TitleCollection& titles = role.state<TitleCollection>();
    role.send(server::chenghaoQuery{.list = titles.owned, .nowId = titles.worn});
}

void putOn(Role& role, const request::chenghaoPutOn& request) {
    TitleCollection& titles = role.state<TitleCollection>();
    require(std::ranges::find(titles.owned, request.id) != titles.owned.end(), "尚未获得该称号");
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
}

} // namespace

class Titles : public Feature<Titles> {
public:
    Titles() {
        on<request::titleTitleInfo>(sendLadder);
        on<request::titleUpgradeTitle>(upgrade);
        listen<MonsterKilled>([](const MonsterKilled& kill) { gain(kill.killer, exploitPerKill); });
        on<request::chenghaoQuery>(sendCollection);
        on<request::chenghaoPutOn>(putOn);
        on<request::chenghaoPutOff>(putOff);
        listen<Dressing>([](const Dressing& dressing) {
            const std::string& held = dressing.role.state<ExploitLadder>().titleId;
            dressing.look.title = held == "title_0" ? "" : held;
            const std::string& worn = dressing.role.state<TitleCollection>().worn;
            const auto row = worn.empty() ? nullptr : excel::Chenghao.find(worn);
            dressing.look.titleEffect = row ? std::to_string(row->modelId) : "";
        });
        command("exploit N", [](Role& role, Arguments& line) { gain(role, line.number(0, 4'000'000'000)); });
    }
};

PRACTICE_FEATURE(Titles)

} // namespace jade::practice
