/*
 * Parks objects by moving their nodes under a container below one of two inactive roots, and hands
 * them out again last in, first out. A pool gets its shelf and container at the first push under
 * its name. Whether that push carries a keptBetweenScenes decides both the root and whether
 * onSceneDestroy trims the shelf.
 */
#include "manager/PoolManager.h"

#include "engine/core/Census.h"
#include "engine/core/Failure.h"
#include "engine/templates/Templates.h"

namespace jade {

PoolManager::PoolManager()
    : uiParking_(Node::create("PoolManager")), sceneParking_(Node::create("SceneObjectPool")) {
    uiParking_->SetActive(false);
    sceneParking_->SetActive(false);
}

void PoolManager::park(std::string_view name, std::optional<std::size_t> keptBetweenScenes, Object& object,
                       Node& node) {
    ensure(!object.isNull(), "a destroyed object cannot go into the pool {}", name);
    auto pool = pools_.find(name);
    if (pool == pools_.end()) {
        // Tests whether there is a limit, not its size: a limit of 0 still makes a pool of the
        // scene, one that onSceneDestroy empties.
        Node& container = (keptBetweenScenes ? sceneParking_ : uiParking_)->createChild(std::string(name));
        pool = pools_.emplace(name, Shelf{container, keptBetweenScenes}).first;
        Census::track(this, fmt::format("PoolManager.{}", name), pool->second.parked);
    }
    Shelf& shelf = pool->second;
    if (std::ranges::none_of(shelf.parked, [&](const Parked& parked) { return parked.object == &object; }))
        shelf.parked.push_back({object, node});
    // Done even for an object already on the shelf, so that its node returns to the container if
    // it was moved since.
    shelf.container->addChild(node);
}

Object* PoolManager::unpark(std::string_view name) {
    const auto pool = pools_.find(name);
    if (pool == pools_.end() || pool->second.parked.empty()) return nullptr;
    const Parked taken = std::move(pool->second.parked.back());
    pool->second.parked.pop_back();
    if (!taken.object) return nullptr;

    // An axis that stretches stays so: it is how a row fills the width of its list.
    Node& node = *taken.node;
    // A row anchored from 0 to 1 in x and at 1 in y keeps its x anchors and gets 0.5 for both in
    // y.
    Vec2 min = node.anchorMin(), max = node.anchorMax();
    for (const Axis axis : {Horizontal, Vertical})
        if (!node.stretches(axis)) min[axis] = max[axis] = 0.5f;
    node.setAnchors(min, max);
    node.setPos(0, 0);
    node.setScale(1);
    // The node is still under its inactive container, so it shows only once the caller attaches it
    // elsewhere.
    node.SetActive(true);
    return taken.object.get();
}

Node& PoolManager::take(const PoolType<Node>& type, std::string_view uiPath) {
    Node* const parked = pop(type);
    return parked ? *parked : Templates::instance().instantiate(uiPath);
}

void PoolManager::onSceneDestroy() {
    PoolManager& self = instance();
    std::vector<Parked> surplus; // Gathered first, because what is destroyed may park its own parts.
    for (auto& [name, shelf] : self.pools_) {
        // With a limit of 5 and 8 parked, the three parked last go and the five oldest stay.
        for (; shelf.keptBetweenScenes && shelf.parked.size() > *shelf.keptBetweenScenes;
             shelf.parked.pop_back())
            surplus.push_back(std::move(shelf.parked.back()));
    }
    // Destroying one node may take another in the list with it, hence the test.
    for (const Parked& parked : surplus)
        if (parked.node) parked.node->destroy();
    self.onTrimmed();
}

} // namespace jade
