/*
 * Lends out bars by kind and takes them back, keeping a pool of idle ones and a count of those in
 * use.
 */
#include "module/nameBar/NameBarManager.h"

#include "module/nameBar/NameBarBase.h"

namespace jade {

NameBarBase* NameBarManager::pop(NameBarKind kind, NameBarBase& (*create)(), bool notLimit) {
    auto& [pool, count] = barsOf(kind);
    if (count >= MAX && !notLimit) return nullptr;
    NameBarBase& bar = pool.empty() ? create() : *pool.back();
    if (!pool.empty()) pool.pop_back();
    // Needed for bars that onSceneDestroy switched off; those returned within a scene are still
    // active.
    bar.SetActive(true);
    ++count;
    return &bar;
}

void NameBarManager::push(NameBarKind kind, NameBarBase& bar) {
    auto& [pool, count] = barsOf(kind);
    // The count is unsigned, so going below zero would wrap to a huge number and make pop refuse.
    if (count > 0) --count;
    if (pool.size() >= MAX) return bar.node().destroy(); // The hero's may be one too many.
    bar.setPos(outOfView);
    pool.emplace_back(bar);
}

void NameBarManager::onSceneDestroy() {
    for (auto& [pool, count] : instance().kinds_) {
        count = 0;
        for (; pool.size() > SaveCount; pool.pop_back()) pool.back()->node().destroy();
        for (const Ref<NameBarBase>& bar : pool) bar->SetActive(false);
    }
}

} // namespace jade
