#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace jade {

/// A bag of values. After pushes of a, b, c the pops give b, a, c: the newest comes last, and the others
/// newest first. The download queue and the image loader serve in that order.
template <class T>
class Pool {
public:
    void push(T value) {
        values_.push_back(std::move(value));
        if (values_.size() > 1) std::swap(values_.front(), values_.back());
    }
    std::optional<T> pop() {
        if (values_.empty()) return std::nullopt;
        std::optional<T> last = std::move(values_.back());
        values_.pop_back();
        return last;
    }

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }

private:
    std::vector<T> values_;
};

} // namespace jade
