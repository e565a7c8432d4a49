/*
 * Owns the practice server's accounts and roles in memory, and ties a role to the session that
 * plays it. Registering answers with the account's roles, while creating and logging in both end
 * in logIn, which leaves at most one role of an account in play. Session and role point at each
 * other, and logIn and logOut set and clear both ends together. Other features follow along
 * through the events told at each stage, whose order against the changes matters.
 */
#include "practice/features/Accounts.h"

#include "engine/core/Random.h"
#include "module/login/NameTables.h"
#include "practice/features/Calendar.h"
#include "utils/DefineTables.h"
#include "utils/Text.h"

namespace jade::practice {
namespace {

constexpr std::size_t rolesPerAccount = 3;
constexpr int attemptsAtAFreeName = 20;

std::string anyOf(const Table<int, NameRow>& table) {
    // Relies on the table's keys running from 1 to its size without a gap.
    return table.at(Random::instance().between(1, std::ssize(table)))->name;
}

std::string randomName(bool isFemale) {
    namespace name = excel::name;
    if (Random::instance().between(0, 1) == 0)
        return anyOf(isFemale ? name::femaleFullName : name::maleFullName);
    const std::string place = anyOf(name::family);
    return place + anyOf(isFemale ? name::female : name::male);
}

} // namespace

Accounts::Accounts() {
    onSession<request::pfReg>(&Accounts::onRegister);
    onSession<request::pfCreate>(&Accounts::onCreate);
    onSession<request::pfDel>(&Accounts::onDelete);
    onSession<request::pfLogin>(&Accounts::onLogin);
    onSession<request::pfGetName>(&Accounts::onGetName);
}

Role* Accounts::findByName(std::string_view name) const {
    const auto found = std::ranges::find(roles_, name, &Role::name);
    return found == roles_.end() ? nullptr : found->get();
}

Role* Accounts::findById(std::string_view id) const {
    const auto found = std::ranges::find(roles_, id, &Role::id);
    return found == roles_.end() ? nullptr : found->get();
}

// The pointers outlast growth of roles_, since each role has its own allocation, but not the
// role's deletion.
std::vector<Role*> Accounts::all() const {
    std::vector<Role*> roles;
    for (const auto& role : roles_) roles.push_back(role.get());
    return roles;
}

std::vector<Role*> Accounts::online() const {
    std::vector<Role*> roles = all();
    std::erase_if(roles, [](const Role* role) { return !role->isOnline(); });
    return roles;
}

std::vector<Role*> Accounts::rolesOf(std::string_view user) const {
    std::vector<Role*> roles = all();
    std::erase_if(roles, [&](const Role* role) { return role->user != user; });
    return roles;
}

// A name that belongs to another account is refused in the same words as one that does not exist.
Role& Accounts::roleOf(std::string_view user, std::string_view name) const {
    Role* role = findByName(name);
    require(role && role->user == user, "角色不存在");
    return *role;
}

void Accounts::broadcast(const wire::Message& message) const {
    for (const auto& role : roles_) role->send(message);
}

void Accounts::checkName(std::string_view name) const {
    require(!trim(name).empty(), "角色名不能为空");
    // The length is counted in bytes, not in characters.
    require(std::ssize(name) <= Define::nameCap(), "角色名过长");
    for (const auto& [key, word] : excel::filter)
        require(name.find(word->str) == name.npos, "角色名含有屏蔽字");
    require(!findByName(name), "角色名已被使用");
}

void Accounts::onRegister(Session& session, const request::pfReg& request) {
    require(!request.user.empty(), "账号不能为空");
    users_.insert(request.user);
    sendRoles(session, request.user);
}

void Accounts::sendRoles(Session& session, const std::string& user) const {
    server::pfReg reply{.user = user};
    for (const Role* role : rolesOf(user))
        reply.list.push_back({.name = role->name, .sex = role->sex, .job = role->job, .lv = role->level});
    session.send(reply);
}

void Accounts::onGetName(Session& session, const request::pfGetName& request) const {
    const bool isFemale = request.sex == 2;
    std::string name = randomName(isFemale);
    // The first draw counts as an attempt, so at most 19 more follow. After that the name is sent
    // even if taken, and checkName refuses it on creation.
    for (int attempt = 1; attempt < attemptsAtAFreeName && findByName(name); ++attempt)
        name = randomName(isFemale);
    session.send(server::pfGetName{.name = name});
}

void Accounts::onCreate(Session& session, const request::pfCreate& request) {
    logIn(session, create(request));
}

Role& Accounts::create(const request::pfCreate& request) {
    require(request.job >= 1 && request.job <= 3 && (request.sex == 1 || request.sex == 2),
            "请选择职业和性别");
    // All checks come before the first change, so a refused request leaves neither a user nor a
    // role behind.
    require(rolesOf(request.user).size() < rolesPerAccount, "角色数量已达上限");
    checkName(request.name);
    users_.insert(request.user);
    Role& role = *roles_.emplace_back(std::make_unique<Role>());
    // The counter keeps ids apart even for roles made at the same moment: the first role's id ends
    // in 0000000000000001, the next one's in 0000000000000002.
    role.id = fmt::format("{:08x}{:016x}", Calendar::now(), ++rolesCreated_);
    role.user = request.user;
    role.name = request.name;
    role.sex = request.sex;
    role.job = request.job;
    tell(RoleCreated{role});
    return role;
}

void Accounts::onDelete(Session& session, const request::pfDel& request) {
    Role& role = roleOf(request.user, request.name);
    require(!role.isOnline(), "角色正在游戏中");
    // Told while the role still exists, for the reference dangles once it is erased. The list goes
    // out last, so that it no longer shows the role.
    tell(RoleDeleted{role});
    std::erase_if(roles_, [&](const auto& each) { return each.get() == &role; });
    sendRoles(session, request.user);
}

// What decides is whether the user is known, not the role: a known user who asks for a role he
// does not have is refused by roleOf. A role made here passes the same checks as any other.
void Accounts::onLogin(Session& session, const request::pfLogin& request) {
    // Only a client that outlived the last server logs in unregistered. Its role starts again from nothing.
    if (!users_.contains(request.user))
        create({.user = request.user, .name = request.name, .sex = 1, .job = 1});
    logIn(session, roleOf(request.user, request.name));
}

void Accounts::logIn(Session& session, Role& role) {
    // Lets go of the role that this session played before, whichever account it was of, so that no
    // role is left pointing at a session that has moved on.
    logOut(session);
    for (Role* other : rolesOf(role.user))
        if (other->isOnline()) displace(*other);

    server::pfLogin reply{.id = role.id, .name = role.name, .lv = role.level, .vipLv = role.vipLv};
    reply.sex = role.sex;
    reply.job = role.job;
    reply.zhuan = role.zhuan;
    reply.guildName = role.guildName;
    // Told before the reply is sent and before the role has its session, with the reply at hand.
    // LoggedIn comes after both, so what its listeners send follows the login reply.
    tell(LoggingIn{role, reply});
    session.role = role;
    role.session = session;
    role.send(reply);
    tell(LoggedIn{role});
}

/// The earlier connection stays open: closing it would make that client reconnect, and take the role back.
void Accounts::displace(Role& role) {
    // Must come before logOut, which takes the session from the role.
    role.send(server::pfDuplicate{});
    logOut(*role.session);
}

void Accounts::logOut(Session& session) {
    // Clearing the session's end first makes a second call find no role and return, so LoggedOut
    // is told once for each login. The role itself stays in roles_ for the next one.
    Role* role = std::exchange(session.role, nullptr).get();
    if (!role) return;
    role->session = nullptr;
    tell(LoggedOut{*role});
}

PRACTICE_FEATURE(Accounts)

} // namespace jade::practice
