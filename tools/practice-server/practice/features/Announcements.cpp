/*
 * Sends notices and keeps no state of its own. The constructor registers everything: listeners
 * that react to logins, level changes and gained items, one request about gift packs, and commands
 * that set off the same kinds of message by hand.
 */
#include "module/dailyActivity/ActivityTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr int lastPackDay = 7;
// 2,592,000 seconds, which bounds the command's number so that its cast to `int` loses nothing.
constexpr std::int64_t longestCountdown = 30 * 24 * 3600;

// Both bounds are inclusive, and both must hold: a role that reaches the level after the last day
// is not offered it.
bool offersRefining(int level) {
    return level >= Define::expRefineOpenLv() && Calendar::serverDay() <= Define::expRefineOpenDay();
}

} // namespace

/// What the server says of its own accord: which buttons the activity bar has, countdowns and reminders.
class Announcements : public Feature<Announcements> {
public:
    Announcements() {
        offerEvents();
        remind();
        command("activity KEY SECONDS", [](Role&, Arguments& line) {
            const std::string key = line.word();
            require(bool(excel::ActivityMgr.find(key)), "没有这个活动");
            const auto seconds = static_cast<int>(line.number(0, longestCountdown));
            Accounts::instance().broadcast(server::activityMgrForeshow{.actId = key, .cntDown = seconds});
            // The broadcast reaches the clients, and this event reaches the server's own features.
            tell(ActivityAnnounced{key, seconds});
        });
        command("activityend", [](Role&, Arguments&) {
            Accounts::instance().broadcast(server::activityMgrEntraceClose{});
            tell(ActivitiesEnded{});
        });
        command("guilds", [](Role& role, Arguments&) {
            role.send(server::guildRecommand{.guildName = {"龙城义盟", "听雨楼", "烈火堂"}});
        });
    }

private:
    void offerEvents() {
        listen<LoggingIn>(
            [](const LoggingIn& login) { login.reply.expRefineStat = offersRefining(login.role.level); });
        // Sent only on crossing the threshold. If it were 40, going from 38 to 41 would send it
        // and from 41 to 42 would not. A role already past it learns so from its login reply.
        listen<LevelChanged>([](const LevelChanged& change) {
            if (offersRefining(change.role.level) && !offersRefining(change.oldLevel))
                change.role.send(server::exprefineOpen{});
        });
        on<request::serveractGiftBagLeft>([](Role& role, const request::serveractGiftBagLeft& request) {
            role.send(server::serveractGiftBagLeft{.index = request.index,
                                                   .canBuy = Calendar::serverDay() <= lastPackDay});
        });
    }

    void remind() {
        // `Bag::give` tells of currencies and experience as well, so gaining those with a full bag
        // also brings the reminder.
        listen<ItemGained>([](const ItemGained& gain) {
            if (Bag::freeSlots(gain.role) == 0) gain.role.send(server::privatepushMsg{"bag_full"});
        });
        command("remind KEY",
                [](Role& role, Arguments& line) { role.send(server::privatepushMsg{line.word()}); });
    }
};

PRACTICE_FEATURE(Announcements)

} // namespace jade::practice
