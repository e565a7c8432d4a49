#pragma once

#include "module/chat/ChatMsgData.h"
#include "practice/Feature.h"
#include "practice/chatter/Chatter.h"

namespace jade::practice {

/// A notice: whoever keeps the teams adds the role's team, the role included.
struct FindingTeam {
    Role& role;
    std::vector<Role*>& members;
};

/// A notice: whoever keeps the treasure dig adds the wins of today's prizes that it announces, for that
/// class.
struct FindingRareDigs {
    int job;
    std::vector<std::string>& itemIds;
};

/// A notice: a made-up player has dug up that item, which the dig's records keep, and announce.
struct MadeUpDig {
    Role& role;
    std::string itemId;
};

/// Relays what players say and show, keeps private messages for those who are away, and has a few made-up
/// players and the town crier speak now and then.
class Chat : public Feature<Chat> {
public:
    /// Nothing that the made-up players say comes again within that many lines, nor a deed that they are
    /// heard of within that many broadcasts: an hour and a half of each, at a line every 25 seconds and a
    /// broadcast every 140.
    static constexpr std::size_t linesRemembered = 216, deedsRemembered = 40;

    Chat();

    /// Sends everyone a template of the table `Lang`; `links` is its event list.
    static void announce(std::string key, std::string arguments, std::string links = "");

private:
    /// Who hears a message, and whom a private one is for.
    struct Audience {
        std::vector<Role*> roles;
        Role* target = nullptr;
    };

    static Audience audienceOf(Role& speaker, ChatChannel channel, std::string_view targetId);
    template <class Message, class Request>
    static void relay(Role& speaker, const Request& request, Message message);

    void onSay(Role& role, const request::chatChannel& request);
    void onShowItem(Role& role, const request::chatShowItem& request);
    void onShowPosition(Role& role, const request::chatShowPos& request);
    void onLoggedIn(const LoggedIn& login);
    void onTick(const Tick& tick);
    void makeSmallTalk();
    void say(const Remark& remark);
    void announceADeed();

    Recent said_{linesRemembered},
        told_{deedsRemembered}; ///< The latest small talk, and the latest deeds told.
    std::string lastSpeaker_;
    std::optional<Remark> answer_; ///< What is to be said on the next turn.
};

} // namespace jade::practice
