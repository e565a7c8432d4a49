#include "practice/features/Chat.h"

#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Equipment.h"
#include "practice/features/People.h"
#include "practice/features/World.h"

namespace jade::practice {
namespace {

constexpr std::int64_t smallTalkPeriod = 25 * Server::ticksPerSecond;
constexpr std::int64_t broadcastPeriod = 140 * Server::ticksPerSecond;
constexpr std::size_t mostOfflineMessages = 31;

/// What the made-up players say in the world channel now and then: each his own lines, which fit his class,
/// his level and his guild.
struct Remarks {
    std::string_view speaker;
    std::array<std::string_view, 3> lines;
};

constexpr Remarks remarks[] = {
    {"大漠飞鹰",
     {"玉门镖局招人啦，每晚都有活动，欢迎各路英雄<010>", "镖局的兄弟们，晚上攻城别迟到",
      "谁有多余的攻城令？私聊我"}},
    {"青衫磊落",
     {"道士求组，能加血能放狗<001>", "青竹林的BOSS有人一起去打吗<001>", "挂机一下午，修为涨了不少"}},
    {"楼兰小妖",
     {"幽萤洞里好黑，差点迷路<020>", "月牙泉的姐妹们，一起刷副本呀", "法师一个火墙下去，怪倒一片<004>"}},
    {"一剑霜寒", {"月牙泉收人，战力够的私聊我", "先去挂机了，晚上攻城见<023>", "等级榜第一，谁来挑战<006>"}},
    {"落日熔金",
     {"收一把法师武器，价格好商量", "有没有行会收法师？天天在线", "又没爆东西<018>今天的手气真是没谁了"}},
    {"杨柳依依", {"刚刚转生成功<004><004>", "道士的毒真好用，BOSS见了都怕", "有人一起去魔塔吗？我来加血"}},
    {"醉卧沙场", {"收一把战士武器，价格好商量", "战士冲前面，法师道士跟上<010>", "镖局的BOSS今晚谁去？"}},
    {"飞天舞袖", {"今天挖宝挖到羽毛了<004>", "有没有人组队去副本？", "又被BOSS秒了<018>"}},
    {"葡萄美酒", {"请问转生要多少级？", "第一次打BOSS，好紧张<020>", "道士一个人也能挂机吗？"}},
    {"冰河入梦", {"新人报到，请多关照<006>", "终于能穿新装备了<004>", "新手求带，谢谢大佬<015>"}},
};

struct Announcement {
    const char *key, *arguments, *links;
};

constexpr Announcement announcements[] = {
    {"bossAppear", "白骨将军,青竹林深处", R"({boss_id = "monster_10002", map_id = 13})"},
    // The latest win of the treasure dig's records that is rare enough to announce.
    {"sysp_dig", "一剑霜寒,特戒碎片", R"({itemData = {id = "item_tjsp"}})"},
    {"bossDrop", "大漠飞鹰,黑风大王", R"({"equip_2_1_60", "equip_3_6_80"})"},
    {"equipStreng", "楼兰小妖,20", "{}"},
};

struct OfflineMessages {
    server::chatOfflineMsg waiting;
};

const Role* findRegular(std::string_view id) {
    for (const Role* regular : People::regulars())
        if (regular->id == id) return regular;
    return nullptr;
}

SharedPosition placeOf(Role& role) {
    const auto [mapId, point] = World::placeOf(role);
    return {.mapId = mapId, .posX = static_cast<int>(point.x), .posZ = static_cast<int>(point.z)};
}

template <class Message>
Message signedBy(const Role& speaker, Message message) {
    message.name = speaker.name;
    message.uid = speaker.id;
    message.vip = speaker.vipLv;
    message.stamp = Calendar::now();
    return message;
}

/// A made-up player's only answer to a private message.
void answerAsRegular(const Role& regular, Role& role, const std::string& content) {
    role.send(signedBy(role, server::chatChannelPrivate{.content = content,
                                                        .targetName = regular.name,
                                                        .targetVip = regular.vipLv,
                                                        .targetId = regular.id}));
    role.send(signedBy(regular, server::chatChannelPrivate{.content = "正在打怪，回头再聊<015>",
                                                           .targetName = role.name,
                                                           .targetVip = role.vipLv,
                                                           .targetId = role.id}));
}

void keepForLater(Role& target, const Role& speaker, const std::string& content) {
    auto& waiting = target.state<OfflineMessages>().waiting.msgcache;
    if (waiting.size() == mostOfflineMessages) waiting.erase(waiting.begin());
    waiting.push_back(signedBy(speaker, server::chatOfflineMsg::MsgcacheEntry{.content = content}));
}

} // namespace

Chat::Chat() {
    on<request::chatChannel>(&Chat::onSay);
    on<request::chatShowItem>(&Chat::onShowItem);
    on<request::chatShowPos>(&Chat::onShowPosition);
    listen<LoggedIn>(&Chat::onLoggedIn);
    listen<Tick>(&Chat::onTick);
    command("notice TEXT", [](Role&, Arguments& line) {
        Accounts::instance().broadcast(server::broadcastRunLight{.str = line.rest()});
    });
    command("chatter", [this](Role&, Arguments&) {
        for (const Announcement& each : announcements) {
            makeSmallTalk();
            announce(each.key, each.arguments, each.links);
        }
    });
}

void Chat::announce(std::string key, std::string arguments, std::string links) {
    Accounts::instance().broadcast(server::broadcastTip{
        .tip_id = std::move(key), .args_str = std::move(arguments), .args_tbl = std::move(links)});
}

Chat::Audience Chat::audienceOf(Role& speaker, ChatChannel channel, std::string_view targetId) {
    Audience audience{.roles = Accounts::instance().online()};
    switch (channel) {
    case ChatChannel::world: break;
    case ChatChannel::privateChat:
        audience.target = Accounts::instance().findById(targetId);
        require(audience.target, "对方现在无法接收");
        std::erase_if(audience.roles,
                      [&](Role* role) { return role != &speaker && role != audience.target; });
        break;
    case ChatChannel::guild:
        require(!speaker.guildName.empty(), "你还没有加入行会");
        std::erase_if(audience.roles, [&](Role* role) { return role->guildName != speaker.guildName; });
        break;
    case ChatChannel::team:
        audience.roles.clear();
        tell(FindingTeam{speaker, audience.roles});
        require(!audience.roles.empty(), "你还没有加入队伍");
        break;
    case ChatChannel::nearby:
        std::erase_if(audience.roles,
                      [&](Role* role) { return placeOf(*role).mapId != placeOf(speaker).mapId; });
        break;
    default: refuse("不能在这个频道发言");
    }
    return audience;
}

template <class Message, class Request>
void Chat::relay(Role& speaker, const Request& request, Message message) {
    const Audience audience = audienceOf(speaker, ChatChannel{request.channel}, request.targetId);
    if constexpr (requires { message.channel; }) message.channel = request.channel;
    if constexpr (requires { message.targetId; }) {
        if (audience.target) {
            message.targetName = audience.target->name;
            message.targetVip = audience.target->vipLv;
            message.targetId = audience.target->id;
        }
    }
    const wire::Message whole = signedBy(speaker, std::move(message));
    for (const Role* role : audience.roles) role->send(whole);
}

void Chat::onSay(Role& role, const request::chatChannel& request) {
    if (ChatChannel{request.channel} != ChatChannel::privateChat)
        return relay(role, request, server::chatChannel{.content = request.content});
    if (const Role* regular = findRegular(request.targetId))
        return answerAsRegular(*regular, role, request.content);

    relay(role, request, server::chatChannelPrivate{.content = request.content});
    if (Role* target = Accounts::instance().findById(request.targetId); !target->isOnline())
        keepForLater(*target, role, request.content);
}

void Chat::onShowItem(Role& role, const request::chatShowItem& request) {
    ItemStack shown;
    if (request.posId == 0) {
        const BagGrid stack = Bag::at(role, request.bodyId);
        shown = {.itemId = stack.id, .cnt = stack.cnt, .bind = stack.bind, .equipData = stack.equipData};
    } else {
        const std::optional<EquipSlot> piece = Equipment::at(role, request.bodyId, request.posId);
        require(piece, "这个部位没有装备");
        shown = {.itemId = piece->id, .cnt = 1, .bind = piece->bind, .equipData = piece->equipData};
    }
    relay(role, request, server::chatShowItem{.itemData = shown});
}

void Chat::onShowPosition(Role& role, const request::chatShowPos& request) {
    const auto place = placeOf(role);
    relay(role, request, server::chatShowPos{.mapId = place.mapId, .posX = place.posX, .posZ = place.posZ});
}

void Chat::onLoggedIn(const LoggedIn& login) {
    const server::chatOfflineMsg waiting = std::exchange(login.role.state<OfflineMessages>().waiting, {});
    if (!waiting.msgcache.empty()) login.role.send(waiting);
}

void Chat::onTick(const Tick& tick) {
    if (tick.number % smallTalkPeriod == 0) makeSmallTalk();
    if (tick.number % broadcastPeriod != 0) return;
    const Announcement& next = announcements[tick.number / broadcastPeriod % std::ssize(announcements)];
    announce(next.key, next.arguments, next.links);
}

/// The made-up players take their turns, each with the next of his lines.
void Chat::makeSmallTalk() {
    const std::size_t turn = talks_++;
    const Remarks& next = remarks[turn % std::size(remarks)];
    const std::vector<Role*> regulars = People::regulars();
    const auto speaker =
        std::ranges::find(regulars, next.speaker, [](const Role* role) { return role->name; });
    ensure(speaker != regulars.end(), "no made-up player is called {}", next.speaker);
    const std::string remark(next.lines[turn / std::size(remarks) % next.lines.size()]);
    Accounts::instance().broadcast(signedBy(
        **speaker, server::chatChannel{.channel = static_cast<int>(ChatChannel::world), .content = remark}));
}

PRACTICE_FEATURE(Chat)

} // namespace jade::practice
