#pragma once

#include "engine/core/Random.h"
#include "practice/Role.h"

#include <deque>
#include <functional>
#include <map>
#include <unordered_set>

namespace jade::practice {

/// A line that a made-up player may say in the world channel.
struct Remark {
    const Role* speaker;
    std::string text;
    int kind;                       ///< Lines of one kind take one share of the turns between them.
    const Role* answerer = nullptr; ///< With `answer`, whoever answers him on the next turn.
    std::string answer;
};

/// A broadcast of the table `Lang` that tells of a made-up player's deed, or of the world.
struct Deed {
    std::string key, arguments, links;
    int kind;
    Role* digger = nullptr; ///< With `dugItemId`, a treasure dig's win, which the dig itself announces.
    std::string dugItemId;

    /// What reads the same to a player.
    std::string wording() const { return key + ":" + arguments + ":" + links; }
};

/// What the made-up players may say now, each in a voice of his own: of himself, of the bosses that he may
/// fight on the maps where they stand and of what they drop, of the monsters of his level, of the pieces of
/// his class, of his guild and of the castle as it stands; greetings to his friends, and questions that
/// another answers. Each names what it speaks of by the names that the world's tables give it.
std::vector<Remark> remarksNow();
/// What a made-up player answers to a private message.
std::string_view busyAnswerOf(const Role& regular);
/// What the made-up players may do now that everyone hears of: digs, bosses felled and their drops, pieces
/// strengthened, temples entered, and bosses that appear on their maps.
std::vector<Deed> deedsNow();

/// The latest of what was said, so that nothing is said again before many other things have been.
class Recent {
public:
    explicit Recent(std::size_t memory) : memory_(memory) {}

    bool has(const std::string& wording) const { return kept_.contains(wording); }
    void add(const std::string& wording) {
        said_.push_back(wording);
        kept_.insert(wording);
        if (said_.size() <= memory_) return;
        kept_.erase(kept_.find(said_.front()));
        said_.pop_front();
    }

private:
    std::size_t memory_;
    std::deque<std::string> said_; ///< Oldest first.
    std::unordered_multiset<std::string> kept_;
};

/// One of `pool` that `recent` does not hold and `isAllowed` takes: of a kind drawn at random, and then
/// drawn at random among its kind. Null when there is none.
template <class T, class Wording, class Allowed>
const T* pickFresh(const std::vector<T>& pool, const Recent& recent, Wording wordingOf, Allowed isAllowed) {
    std::map<int, std::vector<const T*>> byKind;
    for (const T& each : pool)
        if (isAllowed(each) && !recent.has(std::invoke(wordingOf, each))) byKind[each.kind].push_back(&each);
    if (byKind.empty()) return nullptr;
    const auto kind = std::next(byKind.begin(), Random::instance().between(0, std::ssize(byKind) - 1));
    return kind->second.at(
        static_cast<std::size_t>(Random::instance().between(0, std::ssize(kind->second) - 1)));
}

} // namespace jade::practice
