#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Guard.h"
#include "utils/Pool.h"

#include <algorithm>
#include <unordered_map>

namespace jade {

/// What timers and tweens have in common: at most one record per callback, walked in the order in which they
/// were registered, by passes during which any of them may come and go. Records are recycled, so a steady
/// stream of them allocates nothing.
template <class State, class... Args>
class Schedule {
public:
    class Record : public State {
        friend Schedule;

        CallbackKey key_;
        Callback<Args...> callback_;
        std::uint64_t order_ = 0;
        std::uint64_t lastChange_ = 0;
        /// False from its removal on, and for a new record until the next pass begins.
        bool inPass_ = false;
    };

    /// The callback's record: as it was when it has one, else a new one.
    Record& add(Callback<Args...> callback) {
        const auto found = records_.find(callback.key());
        Record& record = found != records_.end() ? found->second : insert(callback.key());
        record.callback_ = std::move(callback);
        record.lastChange_ = ++changes_;
        return record;
    }

    void remove(CallbackKey key) {
        auto node = records_.extract(key);
        if (!node) return;
        node.mapped() = Record();
        free_.push(std::move(node));
        dirty_ = true;
    }

    std::size_t size() const { return records_.size(); }
    bool contains(const CallbackKey& key) const { return records_.contains(key); }
    static CallbackKey keyOf(const Record& record) { return record.key_; }
    /// Names the record's calls after the class of their owner.
    static Place placeOf(std::string_view kind, const Record& record) {
        const Object* owner = record.callback_.owner();
        return owner ? Place(kind, typeid(*owner)) : Place(kind);
    }

    /// Calls `visit(record)` for each record until it answers false. Those whose owner is gone drop out.
    template <class Visit>
    void pass(Visit visit) {
        if (std::exchange(dirty_, false)) rebuildRunList();
        for (std::size_t index = 0; index < runList_.size(); ++index) {
            Record& record = *runList_[index];
            if (!record.inPass_) continue;
            if (!record.callback_)
                remove(record.key_);
            else if (!visit(record))
                return;
        }
    }

    /// Calls a record's callback, which is free to replace or remove that very record.
    void call(Record& record, Args... args) {
        Loan loan{record, std::exchange(record.callback_, nullptr), record.lastChange_};
        loan.callback.callInPlace(args...);
    }

    /// Removes a record, and gives its callback.
    Callback<Args...> take(Record& record) {
        Callback<Args...> callback = std::move(record.callback_);
        remove(record.key_);
        return callback;
    }

private:
    using Records = std::unordered_map<CallbackKey, Record, CallbackKey::Hash>;

    /// Keeps a running callback out of reach of `add` and `remove`, without copying it.
    struct Loan {
        ~Loan() {
            if (record.lastChange_ == lastChange) record.callback_ = std::move(callback);
        }

        Record& record;
        Callback<Args...> callback;
        std::uint64_t lastChange;
    };

    Record& insert(const CallbackKey& key) {
        if (auto node = free_.pop()) {
            node->key() = key;
            records_.insert(std::move(*node));
        }
        Record& record = records_[key];
        record.key_ = key;
        record.order_ = ++changes_;
        dirty_ = true;
        return record;
    }

    void rebuildRunList() {
        runList_.clear();
        for (auto& [key, record] : records_) {
            record.inPass_ = true;
            runList_.push_back(&record);
        }
        std::ranges::sort(runList_, {}, &Record::order_);
    }

    Records records_;
    /// Records are never freed, so the run list may still point at a removed one.
    Pool<typename Records::node_type> free_;
    std::vector<Record*> runList_;
    std::uint64_t changes_ = 0;
    bool dirty_ = false;
};

} // namespace jade
