#pragma once

#include "practice/Session.h"

#include <unordered_map>

namespace jade::practice {

/// A character, in the game or not. It holds what every list of players shows; each feature keeps the rest in
/// a `state` of its own.
class Role : public Object {
public:
    /// What a feature keeps about this role: a T, made on first use. It lasts until the role is deleted. Two
    /// features may each keep a struct of one name in their own anonymous namespaces: they stay apart.
    template <class T>
    T& state() {
        std::shared_ptr<void>& held = states_[keyOf<T>()];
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
    /// One address per type. A type's name would not do: types of anonymous namespaces may share one.
    template <class T>
    static const void* keyOf() {
        static constexpr char key = 0;
        return &key;
    }

    std::unordered_map<const void*, std::shared_ptr<void>> states_;
};

} // namespace jade::practice
