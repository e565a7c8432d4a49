#include "practice/chatter/Chatter.h"

#include "common/CreatureTables.h"
#include "common/MapModule.h"
#include "common/SceneTables.h"
#include "practice/features/Calendar.h"
#include "practice/features/Chat.h"
#include "practice/features/People.h"
#include "practice/features/Siege.h"
#include "store/ItemLookup.h"
#include "utils/LocalTime.h"

#include <set>

namespace jade::practice {
namespace {

enum RemarkKind { ownLine, hunting, bossTalk, trade, castle };
enum DeedKind { dig, bossDrop, bossAppear, strengthening, temple };

/// Each made-up player's own lines, which fit his class, his level and his guild.
constexpr std::pair<std::string_view, std::array<std::string_view, 4>> ownLines[] = {
    {"大漠飞鹰",
     {"玉门镖局招人啦，每晚都有活动，欢迎各路英雄<010>", "谁有多余的攻城令？私聊我",
      "镖局的兄弟们，今天的除魔任务做完了吗", "战士就该冲在最前面"}},
    {"青衫磊落",
     {"道士求组，能加血能放狗<001>", "挂机一下午，修为涨了不少", "内功又升了一级，打怪轻松多了",
      "有人换班守矿吗"}},
    {"楼兰小妖",
     {"月牙泉的姐妹们，一起刷副本呀", "法师一个火墙下去，怪倒一片<004>", "又在商城抢到打折的东西了",
      "谁来陪我挖宝<015>"}},
    {"一剑霜寒",
     {"月牙泉收人，战力够的私聊我", "等级榜第一，谁来挑战<006>", "今天的日常做完了，收工",
      "翅膀终于升阶了<004>"}},
    {"落日熔金",
     {"有没有行会收法师？天天在线", "又没爆东西<018>今天的手气真是没谁了", "法师一个人挂机太难了",
      "攒了一天的元宝，全花在寻宝上了<018>"}},
    {"杨柳依依",
     {"刚刚转生成功<004><004>", "道士的毒真好用，BOSS见了都怕", "有人一起去魔塔吗？我来加血",
      "月牙泉的行会篝火别忘了"}},
    {"醉卧沙场",
     {"战士冲前面，法师道士跟上<010>", "镖局的BOSS今晚谁去？", "强化又失败了<018>",
      "求一个带我打BOSS的大佬"}},
    {"飞天舞袖",
     {"今天挖宝挖到羽毛了<004>", "有没有人组队去副本？", "又被BOSS秒了<018>", "法师的冰咆哮太好看了"}},
    {"葡萄美酒",
     {"请问转生要多少级？", "第一次打BOSS，好紧张<020>", "道士一个人也能挂机吗？", "请问内功在哪里升级？"}},
    {"冰河入梦",
     {"新人报到，请多关照<006>", "终于能穿新装备了<004>", "新手求带，谢谢大佬<015>", "请问哪里的怪经验多？"}},
};

/// A field that a made-up player of that level may enter, with its monsters and bosses.
struct Ground {
    int mapId;
    std::string name;
    int lv;
    std::vector<std::string> monsters, bosses; ///< Ids.
};

/// The fields and their floors, below the first rebirth; the rest are towns, halls and instances.
bool isOpenGround(int mapId, const SceneRow& scene) {
    return mapId > 10 && mapId < 200 && scene.zhuan == 0 && MapModule::exists(scene.mapFile);
}

const std::vector<Ground>& grounds() {
    static const std::vector<Ground> all = [] {
        std::map<int, Ground> byMap;
        for (const auto& [mapId, scene] : excel::Scene) {
            if (!isOpenGround(mapId, *scene)) continue;
            Ground& ground = byMap[mapId] = {.mapId = mapId, .name = scene->name, .lv = scene->lv};
            std::set<std::string> seen;
            for (const auto& [key, area] : MapModule::load(scene->mapFile).monsters)
                if (const auto monster = excel::Monster.find(area.id); monster && seen.insert(area.id).second)
                    (monster->isBoss() ? ground.bosses : ground.monsters).push_back(area.id);
        }
        for (const auto& [key, row] : excel::createMonster) {
            const auto found = byMap.find(row->mapId);
            const auto monster = excel::Monster.find(row->monsterId);
            if (found != byMap.end() && monster && monster->isBoss() &&
                std::ranges::count(found->second.bosses, row->monsterId) == 0)
                found->second.bosses.push_back(row->monsterId);
        }
        std::vector<Ground> grounds;
        for (auto& [mapId, ground] : byMap) grounds.push_back(std::move(ground));
        return grounds;
    }();
    return all;
}

std::string nameOf(const std::string& monsterId) {
    return excel::Monster.at(monsterId)->name;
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

void addCastleTalk(std::vector<Remark>& remarks, const Role& player) {
    const std::string lord = Siege::lord();
    const int day = Calendar::serverDay(), hour = LocalTime::of(Calendar::now()).hour;
    const auto say = [&](std::string text) { remarks.push_back({&player, std::move(text), castle}); };
    if (lord.empty()) {
        if (day < Siege::firstDay()) {
            say(fmt::format("开服第{}天才攻城，沙城还没有主人", Siege::firstDay()));
            say(fmt::format("还有{}天攻城，先把攻城令备好", Siege::firstDay() - day));
            if (!player.guildName.empty()) say(fmt::format("第一次攻城，{}志在必得", player.guildName));
        } else if (hour < 20) {
            say("今晚八点第一次攻城，别迟到");
            if (!player.guildName.empty()) say(fmt::format("{}的兄弟们，晚上攻城见<023>", player.guildName));
        }
        return;
    }
    if (player.guildName == lord) {
        say(fmt::format("沙城归我们{}了，欢迎来膜拜城主<004>", lord));
        say("守城的兄弟们辛苦了");
    } else {
        say(fmt::format("恭喜{}拿下沙城", lord));
        if (!player.guildName.empty()) say(fmt::format("下次攻城，{}一定把沙城夺回来", player.guildName));
    }
    if (hour < 20) say(fmt::format("今晚八点攻城，看谁能从{}手里夺下沙城", lord));
}

/// The lines that do not change as the server runs, for the made-up players stay as they are. They are told
/// afresh each time, for they point at this server's own players.
std::vector<Remark> lastingRemarks() {
    std::vector<Remark> all;
    for (const Role* player : People::regulars()) {
        for (const auto& [speaker, lines] : ownLines)
            if (speaker == player->name)
                for (const std::string_view line : lines) all.push_back({player, std::string(line), ownLine});
        for (const Ground& ground : grounds()) {
            if (ground.lv > player->level) continue;
            for (const std::string& monster : ground.monsters) {
                const std::string name = nameOf(monster);
                all.push_back({player, fmt::format("有人一起去{}打{}吗", ground.name, name), hunting});
                all.push_back({player, fmt::format("{}的{}真多，刷得手软", ground.name, name), hunting});
            }
            for (const std::string& boss : ground.bosses) {
                const std::string name = nameOf(boss);
                all.push_back({player, fmt::format("{}的{}刷新了吗？", ground.name, name), bossTalk});
                all.push_back({player, fmt::format("谁和我去{}打{}？", ground.name, name), bossTalk});
            }
        }
        for (const std::string& piece : piecesFor(*player)) {
            all.push_back({player, fmt::format("收{}，价格好商量", piece), trade});
            all.push_back({player, fmt::format("出{}，有要的私聊", piece), trade});
        }
    }
    return all;
}

} // namespace

std::vector<Remark> remarksNow() {
    std::vector<Remark> remarks = lastingRemarks();
    for (const Role* player : People::regulars()) addCastleTalk(remarks, *player);
    return remarks;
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
        for (const Ground& ground : grounds()) {
            if (ground.lv > player->level) continue;
            for (const std::string& boss : ground.bosses)
                for (const std::string& drop : excel::Monster.at(boss)->drop)
                    deeds.push_back({.key = "bossDrop",
                                     .arguments = fmt::format("{},{}", player->name, nameOf(boss)),
                                     .links = fmt::format(R"({{"{}"}})", drop),
                                     .kind = bossDrop});
        }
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
    for (const Ground& ground : grounds())
        for (const std::string& boss : ground.bosses)
            deeds.push_back({.key = "bossAppear",
                             .arguments = fmt::format("{},{}", nameOf(boss), ground.name),
                             .links = fmt::format(R"({{boss_id = "{}", map_id = {}}})", boss, ground.mapId),
                             .kind = bossAppear});
    return deeds;
}

} // namespace jade::practice
