#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// Accounts and their roles. Any account and any token are accepted.
class Accounts : public Feature<Accounts> {
public:
    Accounts();

    /// These two also find a role that is offline.
    Role* findByName(std::string_view name) const;
    Role* findById(std::string_view id) const;
    /// In the order of their creation.
    std::vector<Role*> all() const;
    std::vector<Role*> online() const;
    /// Sends to everyone who is in the game.
    void broadcast(const wire::Message& message) const;

    /// Refuses a name that is empty, too long, blocked or taken.
    void checkName(std::string_view name) const;
    /// Takes the connection's role out of the game, if it has one.
    void logOut(Session& session);

private:
    void onRegister(Session& session, const request::pfReg& request);
    void onCreate(Session& session, const request::pfCreate& request);
    void onDelete(Session& session, const request::pfDel& request);
    void onLogin(Session& session, const request::pfLogin& request);
    void onGetName(Session& session, const request::pfGetName& request) const;

    std::vector<Role*> rolesOf(std::string_view user) const;
    Role& roleOf(std::string_view user, std::string_view name) const;
    void sendRoles(Session& session, const std::string& user) const;
    Role& create(const request::pfCreate& request);
    void logIn(Session& session, Role& role);
    void displace(Role& role);

    StringSet users_;
    std::vector<std::unique_ptr<Role>> roles_;
    std::int64_t rolesCreated_ = 0;
};

} // namespace jade::practice
