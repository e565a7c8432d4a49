#pragma once

#include "module/chat/ChatMsgData.h"
#include "practice/Feature.h"

namespace jade::practice {

/// A notice: whoever keeps the teams adds the role's team, the role included.
struct FindingTeam {
    Role& role;
    std::vector<Role*>& members;
};

/// Relays what players say and show, keeps private messages for those who are away, and has a few made-up
/// players and the town crier speak now and then.
class Chat : public Feature<Chat> {
public:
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

    std::size_t talks_ = 0; ///< Lines of small talk said so far.
};

} // namespace jade::practice
