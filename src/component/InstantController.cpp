/*
 * Spreads the making of many items over several frames. The constructor makes the first
 * `pace.beforeTotal` at once and leaves the rest to a `Creator`, whose updates make them one at a
 * time. The controller holds a reference to it, through which the work can be stopped.
 */
#include "component/InstantController.h"

#include "engine/templates/Templates.h"

#include <algorithm>
#include <climits>

namespace jade {

/// Does the work on a node of its own, which it destroys at the step after the last item.
class InstantController::Creator final : public ScriptBehaviour {
public:
    Creator(int max, Callback<int, bool> makeItem, int intervalFrame)
        : makeItem_(std::move(makeItem)), createMax_(max), intervalFrame_(intervalFrame),
          intervalTotal_(intervalFrame) {}

    bool hasMore() const { return index_ < createMax_ && makeItem_; }
    // Lowering the maximum to what has been made leaves `hasMore` false, so the next step destroys
    // the node.
    void stop() { createMax_ = index_; }

    void step() {
        if (!hasMore()) return node().destroy();
        intervalTotal_ = 0;
        // Advanced before the call, so numbers start at 1 and the flag tells whether more follow:
        // three items give (1, true), (2, true), (3, false).
        ++index_;
        makeItem_.callInPlace(index_, index_ < createMax_);
    }

private:
    void Update() override {
        // `step` resets the counter, so an interval of 2 makes an item on every third update, and
        // 0 on each one. The counter starts full, so the first step needs no wait.
        if (intervalTotal_ < intervalFrame_)
            ++intervalTotal_;
        else
            step();
    }

    Callback<int, bool> makeItem_;
    int createMax_;
    int index_ = 0;
    int intervalFrame_;
    int intervalTotal_;
};

InstantController::InstantController(std::int64_t max, Callback<int, bool> makeItem, Pace pace) {
    if (max <= 0) return;
    const auto count = static_cast<int>(std::min<std::int64_t>(max, INT_MAX));
    auto& creator = Node::create("InstantController")
                        .addComponent<Creator>(count, std::move(makeItem), pace.intervalFrame);
    try {
        // With 3 items and a `beforeTotal` of 5, the fourth step destroys the node, and `isNull`
        // ends the loop.
        for (int made = 0; made < pace.beforeTotal && !creator.isNull(); ++made) creator.step();
    } catch (...) {
        // The caller gets no hold with which to stop the rest.
        creator.node().destroy();
        throw;
    }
    if (creator.isNull()) return;
    creator.setEnabled(true);
    creator_ = creator;
}

InstantController& InstantController::operator=(InstantController&& other) {
    if (this == &other) return *this;
    // Replacing the reference alone would not stop the run it pointed to.
    stopCreate();
    creator_ = std::move(other.creator_);
    return *this;
}

void InstantController::stopCreate() {
    if (creator_) static_cast<Creator&>(*creator_).stop();
}

InstantController::operator bool() const {
    return creator_ && static_cast<const Creator&>(*creator_).hasMore();
}

InstantController CreateInstantController(std::int64_t max, std::string_view uiPath,
                                          ItemCallback<Node> callback, Pace pace,
                                          std::optional<PoolType<Node>> pool) {
    // The path is copied because later frames still call this, when the characters behind the view
    // may be gone.
    const auto make = [path = std::string(uiPath), pool]() -> Node& {
        return pool ? PoolManager::take(*pool, path) : Templates::instance().instantiate(path);
    };
    return InstantController::of<Node>(max, make, std::move(callback), pace);
}

} // namespace jade
