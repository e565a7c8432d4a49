#pragma once

#include "practice/Session.h"

#include <typeindex>

namespace jade::practice {

/// A character, in the game or not. It holds what every list of players shows; each feature keeps the rest in
/// a `state` of its own.
class Role : public Object {
public:
    /// What a feature keeps about this role: a T, made on first use. It lasts until the role is deleted.
    template <class T>
    T& state() {
        std::shared_ptr<void>& held = states_[typeid(T)];
        if (!held) held = std::make_shared<T>();
        return *static_cast<T*>(held.get());
    }

    bool isOnline() const { return static_cast<bool>(session); }
    /// Does nothing while the role is not in the game.
    void send(const wire::Message& message) const {
        if (session) session->send(message);
    }

    std::string id; ///< 24 hexadecimal digits, of which the first 8 are the time of its creation.
    std::string user;
    std::string name;
    int sex = 1;
    int job = 1;
    int level = 1;
    int zhuan = 0; ///< Rebirths.
    int vipLv = 0;
    std::string guildName;
    Ref<Session> session;

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

} // namespace jade::practice
