#include "practice/chatter/Chatter.h"

#include "common/CreatureTables.h"
#include "common/MapModule.h"
#include "common/SceneTables.h"
#include "module/mission/BossTables.h"
#include "module/systemOpen/SystemOpenTables.h"
#include "practice/chatter/Voices.h"
#include "practice/features/Calendar.h"
#include "practice/features/Chat.h"
#include "practice/features/People.h"
#include "practice/features/Siege.h"
#include "practice/world/Population.h"
#include "store/ItemLookup.h"
#include "utils/LocalTime.h"

#include <set>

namespace jade::practice {
namespace {

enum RemarkKind { ownLine, teamCall, grinding, trade, bossDrop, question, greeting, recruiting, castle };
enum DeedKind { dig, dropped, bossAppear, strengthening, temple };

/// A boss that a player fights is at most this many levels above him, and at most `bossesBelow` below; a
/// monster that he still hunts, within `monstersAround` of his level.
constexpr int bossesAbove = 5, bossesBelow = 20, monstersAround = 12;

/// A map that a made-up player may hunt on, with its monsters and bosses.
struct Ground {
    int mapId;
    std::string name;
    int lv;
    std::vector<std::string> monsters, bosses; ///< Ids.
};

/// The fields and their floors below the first rebirth, and the bosses' home; the rest are towns, instances
/// and halls that their own features tell of.
bool isHuntingGround(int mapId, const SceneRow& scene) {
    bool isBossHome = false;
    for (const auto& [key, row] : excel::Boss)
        isBossHome = isBossHome || (row->mapType == "bzj" && std::ranges::count(row->mapId, mapId) > 0);
    return (mapId > 10 && mapId < 200 && scene.zhuan == 0 && MapModule::exists(scene.mapFile)) || isBossHome;
}

/// Each map's monsters and bosses are those that the world puts there, and no others.
const std::vector<Ground>& grounds() {
    static const std::vector<Ground> all = [] {
        std::vector<Ground> grounds;
        for (const auto& [mapId, scene] : excel::Scene) {
            if (!isHuntingGround(mapId, *scene)) continue;
            Ground& ground =
                grounds.emplace_back(Ground{.mapId = mapId, .name = scene->name, .lv = scene->lv});
            for (const Spawn& spawn : monsterSpawnsOf(mapId)) {
                const auto monster = excel::Monster.find(spawn.id);
                if (!monster) continue;
                std::vector<std::string>& kind = monster->isBoss() ? ground.bosses : ground.monsters;
                if (std::ranges::count(kind, spawn.id) == 0) kind.push_back(spawn.id);
            }
        }
        return grounds;
    }();
    return all;
}

const MonsterRow& monster(const std::string& id) {
    return *excel::Monster.at(id);
}

bool fightsBoss(const Role& player, const std::string& boss) {
    const int level = monster(boss).level;
    return level <= player.level + bossesAbove && level >= player.level - bossesBelow;
}

bool huntsMonster(const Role& player, const std::string& id) {
    return std::abs(monster(id).level - player.level) <= monstersAround;
}

/// A boss that the player may fight, on one map where it stands.
struct BossAt {
    const Ground* ground;
    std::string bossId;
};

std::vector<BossAt> bossesFor(const Role& player) {
    std::vector<BossAt> bosses;
    for (const Ground& ground : grounds())
        if (ground.lv <= player.level)
            for (const std::string& boss : ground.bosses)
                if (fightsBoss(player, boss)) bosses.push_back({&ground, boss});
    return bosses;
}

/// The pieces that a player of that class and level might buy or sell: the plain weapons, armour and
/// jewels of his own class, up to his level.
std::vector<std::string> piecesFor(const Role& player) {
    std::vector<std::string> names;
    for (const auto& [id, piece] : excel::equipItem)
        if (piece->jobId == player.job && piece->rebirth == 0 && piece->equipType == EquipType::Ordinary &&
            piece->areaOfBody >= AREA_WEAPON && piece->areaOfBody <= AREA_BRACELET &&
            piece->areaOfBody != AREA_MEDAL && piece->equipLevel >= player.level - 30 &&
            piece->equipLevel <= player.level && std::ranges::count(names, piece->name) == 0)
            names.push_back(piece->name);
    return names;
}

using Names = std::map<std::string, std::string, std::less<>>;

/// The form with its names filled in; none when it asks for a name that is not given, such as the guild of a
/// player who has none.
std::optional<std::string> fill(std::string_view form, const Names& names) {
    std::string text;
    for (std::size_t at = 0;;) {
        const std::size_t open = form.find('{', at);
        text += form.substr(at, open - at);
        if (open == std::string_view::npos) return text;
        const std::size_t close = form.find('}', open);
        const auto name = names.find(form.substr(open + 1, close - open - 1));
        if (name == names.end()) return std::nullopt;
        text += name->second;
        at = close + 1;
    }
}

std::string greetingOfTheHour() {
    const int hour = LocalTime::of(Calendar::now()).hour;
    return hour >= 5 && hour < 11    ? "早"
           : hour >= 11 && hour < 13 ? "中午好"
           : hour >= 13 && hour < 18 ? "下午好"
                                     : "晚上好";
}

/// What the player's forms may always name: himself, his guild and the hour.
Names ownNames(const Role& player) {
    Names names{{"level", std::to_string(player.level)},
                {"vip", std::to_string(player.vipLv)},
                {"hello", greetingOfTheHour()}};
    if (player.guildName.empty()) return names;
    names["guild"] = player.guildName;
    // A guild takes members from the tens of the level of its newest member.
    int least = player.level;
    for (const Role* other : People::regulars())
        if (other->guildName == player.guildName) least = std::min(least, other->level);
    names["least"] = std::to_string(least / 10 * 10);
    return names;
}

/// The levels at which features open that the made-up players ask about.
Names openingLevels() {
    Names names;
    for (const auto& [name, key] :
         {std::pair{"rebirth", "rebirth"}, {"neigong", "neigong"}, {"wing", "godWing"}})
        if (const auto row = excel::systemOpen.find(key)) names[name] = std::to_string(row->openLv);
    return names;
}

Names merged(Names names, const Names& more) {
    for (const auto& [name, value] : more) names[name] = value;
    return names;
}

std::string itemName(const std::string& id) {
    const auto item = findItemOrLog(id);
    return item ? item->name : std::string();
}

/// What one made-up player says, in his voice, with the names that his forms may always take; and what
/// another answers him.
class Talk {
public:
    Talk(const Role& player, const Voice& voice, std::vector<Remark>& remarks)
        : player_(player), voice_(voice), names_(ownNames(player)), remarks_(remarks) {}

    void sayEach(int kind, const std::vector<std::string_view>& forms, const Names& more = {}) {
        for (const std::string_view form : forms) say(kind, form, more);
    }

    /// A line, and another's answer to it on the next turn, which goes unsaid when it cannot be filled.
    void say(int kind, std::string_view form, const Names& more = {}, const Role* answerer = nullptr,
             std::string_view answer = {}, const Names& answerNames = {}) {
        const std::optional<std::string> text = fill(form, merged(names_, more));
        if (!text) return;
        Remark remark{.speaker = &player_, .text = *text, .kind = kind};
        if (answerer)
            if (std::optional<std::string> reply = fill(answer, merged(ownNames(*answerer), answerNames))) {
                remark.answerer = answerer;
                remark.answer = std::move(*reply);
            }
        remarks_.push_back(std::move(remark));
    }

    const Role& player() const { return player_; }
    const Voice& voice() const { return voice_; }

private:
    const Role& player_;
    const Voice& voice_;
    Names names_;
    std::vector<Remark>& remarks_;
};

struct Speaker {
    const Role* player;
    const Voice* voice;
};

std::vector<Speaker> speakers() {
    std::vector<Speaker> all;
    for (const Role* player : People::regulars())
        if (const Voice* voice = voiceOf(player->name)) all.push_back({player, voice});
    return all;
}

/// Whoever else has fought the boss, and has a way of telling where it is, in turn.
const Speaker* tellerOf(const std::vector<Speaker>& everyone, const Role& asker, const std::string& boss,
                        std::size_t turn) {
    std::vector<const Speaker*> tellers;
    for (const Speaker& each : everyone)
        if (each.player != &asker && !each.voice->tell.empty() &&
            each.player->level + bossesAbove >= monster(boss).level)
            tellers.push_back(&each);
    return tellers.empty() ? nullptr : tellers[turn % tellers.size()];
}

bool areFriends(const Role& one, const Role& other) {
    return &one != &other && one.guildName == other.guildName;
}

void addBossTalk(Talk& talk, const std::vector<Speaker>& everyone) {
    const Role& player = talk.player();
    const Voice& voice = talk.voice();
    std::size_t turn = 0;
    for (const auto& [ground, boss] : bossesFor(player)) {
        const Names place{{"map", ground->name}, {"boss", monster(boss).name}};
        talk.sayEach(teamCall, voice.team, place);
        for (const std::string& drop : monster(boss).drop) {
            const Names found = merged(place, {{"item", itemName(drop)}});
            talk.sayEach(bossDrop, voice.drop, found);
            for (const std::string_view form : voice.ask) {
                const Speaker* teller = tellerOf(everyone, player, boss, turn++);
                if (!teller) continue;
                talk.say(question, form, found, teller->player,
                         teller->voice->tell[turn % teller->voice->tell.size()],
                         merged(found, {{"asker", player.name}}));
            }
        }
    }
}

void addFieldTalk(Talk& talk, std::vector<Names>& huntsOut) {
    const Role& player = talk.player();
    for (const Ground& ground : grounds())
        if (ground.lv <= player.level)
            for (const std::string& id : ground.monsters)
                if (huntsMonster(player, id)) {
                    huntsOut.push_back({{"map", ground.name}, {"monster", monster(id).name}});
                    talk.sayEach(grinding, talk.voice().grind, huntsOut.back());
                }
}

/// His own questions, each with its answerer's word; one that tells him where to hunt names the maps of his
/// level.
void addExchanges(Talk& talk, const std::vector<Speaker>& everyone, const std::vector<Names>& hunts) {
    const Role& player = talk.player();
    const Names answers =
        merged(openingLevels(), {{"asker", player.name}, {"askerLevel", std::to_string(player.level)}});
    for (const Voice::Exchange& exchange : talk.voice().exchanges) {
        const auto answerer = std::ranges::find(everyone, exchange.answerer, [](const Speaker& each) {
            return std::string_view(each.player->name);
        });
        if (answerer == everyone.end()) continue;
        if (exchange.answer.find("{monster}") == std::string_view::npos) {
            talk.say(question, exchange.question, {}, answerer->player, exchange.answer, answers);
            continue;
        }
        for (const Names& hunt : hunts)
            talk.say(question, exchange.question, {}, answerer->player, exchange.answer,
                     merged(answers, hunt));
    }
}

/// Of the castle as it stands.
void addCastleTalk(Talk& talk) {
    const Role& player = talk.player();
    const Voice& voice = talk.voice();
    const std::string lord = Siege::lord();
    const int day = Calendar::serverDay(), first = Siege::firstDay();
    Names siege{{"firstDay", std::to_string(first)}, {"days", std::to_string(first - day)}};
    if (!lord.empty()) siege["lord"] = lord;
    if (day < first) talk.sayEach(castle, voice.beforeSiege, siege);
    if (day >= first && LocalTime::of(Calendar::now()).hour < 20)
        talk.sayEach(castle, voice.siegeTonight, siege);
    if (!lord.empty())
        talk.sayEach(castle, player.guildName == lord ? voice.castleOurs : voice.castleTheirs, siege);
}

/// What the made-up players may say now, each in his own voice.
std::vector<Remark> voicedRemarks() {
    std::vector<Remark> all;
    const std::vector<Speaker> everyone = speakers();
    for (const auto& [player, voice] : everyone) {
        Talk talk(*player, *voice, all);
        talk.sayEach(ownLine, voice->own);
        addBossTalk(talk, everyone);
        std::vector<Names> hunts;
        addFieldTalk(talk, hunts);
        addExchanges(talk, everyone, hunts);
        for (const std::string& piece : piecesFor(*player)) {
            talk.sayEach(trade, voice->sell, {{"item", piece}});
            talk.sayEach(trade, voice->buy, {{"item", piece}});
        }
        for (const auto& [friendOf, friendVoice] : everyone)
            if (areFriends(*player, *friendOf))
                for (const std::string_view form : voice->greet)
                    for (const std::string_view back : friendVoice->greetBack)
                        talk.say(greeting, form, {{"friend", friendOf->name}}, friendOf, back,
                                 {{"friend", player->name}});
        talk.sayEach(recruiting, voice->recruit);
        addCastleTalk(talk);
    }
    return all;
}

} // namespace

std::vector<Remark> remarksNow() {
    return voicedRemarks();
}

std::string_view busyAnswerOf(const Role& regular) {
    const Voice* voice = voiceOf(regular.name);
    return voice ? voice->busy : "正在打怪，回头再聊<015>";
}

std::vector<Deed> deedsNow() {
    std::vector<Deed> deeds;
    for (Role* player : People::regulars()) {
        std::vector<std::string> rare;
        tell(FindingRareDigs{player->job, rare});
        for (const std::string& itemId : rare)
            if (const auto item = findItemOrLog(itemId))
                deeds.push_back({.key = "sysp_dig",
                                 .arguments = fmt::format("{},{}", player->name, item->name),
                                 .links = fmt::format(R"({{itemData = {{id = "{}"}}}})", itemId),
                                 .kind = dig,
                                 .digger = player,
                                 .dugItemId = itemId});
        for (const auto& [ground, boss] : bossesFor(*player))
            for (const std::string& drop : monster(boss).drop)
                deeds.push_back({.key = "bossDrop",
                                 .arguments = fmt::format("{},{}", player->name, monster(boss).name),
                                 .links = fmt::format(R"({{"{}"}})", drop),
                                 .kind = dropped});
        // A piece strengthens to a level of the table, which ends at 12; a player's height keeps pace.
        for (int level = 6; level <= std::min(12, player->level / 8); ++level)
            deeds.push_back({.key = "equipStreng",
                             .arguments = fmt::format("{},{}", player->name, level),
                             .links = "{}",
                             .kind = strengthening});
        for (const auto& [key, mapId] : {std::pair{"enterWzsd", 201}, {"enterZssd", 211}, {"enterBzsd", 231}})
            if (excel::Scene.at(mapId)->lv <= player->level)
                deeds.push_back({.key = key, .arguments = player->name, .links = "{}", .kind = temple});
    }
    // The notice leads whoever follows it to the boss, so it tells only of the fields, which anyone may
    // enter, and not of the halls behind their NPCs.
    for (const Ground& ground : grounds())
        for (const std::string& boss : ground.bosses)
            if (excel::Scene.at(ground.mapId)->transNpc.empty())
                deeds.push_back(
                    {.key = "bossAppear",
                     .arguments = fmt::format("{},{}", monster(boss).name, ground.name),
                     .links = fmt::format(R"({{boss_id = "{}", map_id = {}}})", boss, ground.mapId),
                     .kind = bossAppear});
    return deeds;
}

} // namespace jade::practice
