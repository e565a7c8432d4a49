/*
 * Carries what players say, and the items and places they show, to the roles that a channel
 * reaches, and fills the world channel with lines and deeds of made-up players. A request goes
 * through relay, which asks audienceOf for the listeners, signs the message and sends it to each.
 * Private text takes a side path: a made-up player answers at once, and text for an offline role
 * waits in that role's state until login. Ticks drive the made-up talk, which remembers what was
 * said and who spoke last so as not to repeat itself.
 */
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

struct OfflineMessages {
    server::chatOfflineMsg waiting;
};

// Null means that the id belongs to no made-up player, and onSay then treats it as a real role's.
const Role* findRegular(std::string_view id) {
    for (const Role* regular : People::regulars())
        if (regular->id == id) return regular;
    return nullptr;
}

SharedPosition placeOf(Role& role) {
    const auto [mapId, point] = World::placeOf(role);
    return {.mapId = mapId, .posX = static_cast<int>(point.x), .posZ = static_cast<int>(point.z)};
}

// Works on any type with these four fields, so live messages and stored offline entries are signed
// alike. The stamp is the moment of signing, which for a stored entry is when it was said, not
// when it is delivered.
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
    // Both messages go to the same role: first its own line, signed by itself as relay would echo
    // it, then the answer with speaker and target swapped.
    role.send(signedBy(role, server::chatChannelPrivate{.content = content,
                                                        .targetName = regular.name,
                                                        .targetVip = regular.vipLv,
                                                        .targetId = regular.id}));
    role.send(signedBy(regular, server::chatChannelPrivate{.content = std::string(busyAnswerOf(regular)),
                                                           .targetName = role.name,
                                                           .targetVip = role.vipLv,
                                                           .targetId = role.id}));
}

void keepForLater(Role& target, const Role& speaker, const std::string& content) {
    auto& waiting = target.state<OfflineMessages>().waiting.msgcache;
    // At 31 waiting messages the oldest makes room, so the list never grows past the limit and
    // stays in the order of speaking.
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
        // Each turn does at once what the two periods in onTick do over time, so a question in one
        // turn can get its answer in the next.
        for (int turn = 0; turn < 4; ++turn) {
            makeSmallTalk();
            announceADeed();
        }
    });
}

void Chat::announce(std::string key, std::string arguments, std::string links) {
    Accounts::instance().broadcast(server::broadcastTip{
        .tip_id = std::move(key), .args_str = std::move(arguments), .args_tbl = std::move(links)});
}

// Starts from everyone online and narrows that down by channel. Only a private chat sets the
// target, and the target may be offline: then the speaker is the only one left in roles.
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
        // The list is handed over empty for a listener to fill with the team. If it is still empty
        // afterwards, the speaker counts as having no team.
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
    // Decided at compile time by the fields of the message: a type without a channel or a target
    // skips that part, so one relay serves every kind.
    if constexpr (requires { message.channel; }) message.channel = request.channel;
    if constexpr (requires { message.targetId; }) {
        if (audience.target) {
            message.targetName = audience.target->name;
            message.targetVip = audience.target->vipLv;
            message.targetId = audience.target->id;
        }
    }
    // Signed once before the loop, so all listeners get the same stamp.
    const wire::Message whole = signedBy(speaker, std::move(message));
    for (const Role* role : audience.roles) role->send(whole);
}

void Chat::onSay(Role& role, const request::chatChannel& request) {
    if (ChatChannel{request.channel} != ChatChannel::privateChat)
        return relay(role, request, server::chatChannel{.content = request.content});
    if (const Role* regular = findRegular(request.targetId))
        return answerAsRegular(*regular, role, request.content);

    relay(role, request, server::chatChannelPrivate{.content = request.content});
    // The relay has to come first: it refuses an unknown id, so the target found here is not null.
    // It has also echoed the text to the speaker, and only the offline target's copy is left to
    // keep.
    if (Role* target = Accounts::instance().findById(request.targetId); !target->isOnline())
        keepForLater(*target, role, request.content);
}

void Chat::onShowItem(Role& role, const request::chatShowItem& request) {
    ItemStack shown;
    // With posId 0, bodyId is a place in the bag; otherwise the two together name a worn piece,
    // which is shown as a stack of one.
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
    // Taking the messages out of the state while reading them means that the next login does not
    // deliver them again.
    const server::chatOfflineMsg waiting = std::exchange(login.role.state<OfflineMessages>().waiting, {});
    if (!waiting.msgcache.empty()) login.role.send(waiting);
}

void Chat::onTick(const Tick& tick) {
    // The periods are 25 and 140 seconds, so every 700 seconds both fall on the same tick.
    if (tick.number % smallTalkPeriod == 0) makeSmallTalk();
    if (tick.number % broadcastPeriod == 0) announceADeed();
}

/// One of the made-up players says a line that has not been heard for a long while, and not the one who
/// spoke last; or, the turn after a question, another answers it.
void Chat::makeSmallTalk() {
    // The pending answer is cleared whether or not it is used. If its text was said lately, this
    // turn goes on to pick a fresh remark instead.
    if (const auto answer = std::exchange(answer_, std::nullopt); answer && !said_.has(answer->text))
        return say(*answer);
    const std::vector<Remark> remarks = remarksNow();
    // The result points into remarks, so that vector must live until the end of the turn.
    const Remark* next = pickFresh(
        remarks, said_, [](const Remark& remark) { return remark.text; },
        [&](const Remark& remark) { return remark.speaker->name != lastSpeaker_; });
    if (!next) return;
    say(*next);
    // The answer is copied, since remarks is gone by the next turn. It skips the pick and its
    // check on the last speaker.
    if (next->answerer) answer_ = Remark{.speaker = next->answerer, .text = next->answer, .kind = next->kind};
}

void Chat::say(const Remark& remark) {
    said_.add(remark.text);
    lastSpeaker_ = remark.speaker->name;
    Accounts::instance().broadcast(
        signedBy(*remark.speaker, server::chatChannel{.channel = static_cast<int>(ChatChannel::world),
                                                      .content = remark.text}));
}

/// Everyone hears of a deed that has not been told of for a long while.
void Chat::announceADeed() {
    const std::vector<Deed> deeds = deedsNow();
    const Deed* next = pickFresh(deeds, told_, &Deed::wording, [](const Deed&) { return true; });
    if (!next) return;
    // Noted before the branch, so a dig counts as told too, although it goes out as an event for
    // other features and not through announce.
    told_.add(next->wording());
    if (next->digger) return tell(MadeUpDig{*next->digger, next->dugItemId});
    announce(next->key, next->arguments, next->links);
}

PRACTICE_FEATURE(Chat)

} // namespace jade::practice
