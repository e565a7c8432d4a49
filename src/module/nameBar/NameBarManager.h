#pragma once

#include "engine/core/Context.h"
#include "engine/core/Geometry.h"

#include <array>
#include <vector>

namespace jade {

class NameBarBase;

enum class NameBarKind { Monster, Player, Npc, Other };

/// Reuses name bars, and caps how many of a kind are in use, which bounds the cost of a crowded view. Within
/// a scene an idle bar is only moved out of view, which is cheaper than switching it off.
class NameBarManager : public Singleton<NameBarManager> {
public:
    static constexpr std::size_t MAX = 30;
    static constexpr std::size_t SaveCount = 10; ///< Idle bars of a kind that outlive a scene.
    static constexpr Vec2 outOfView{10000, 10000};

    /// Null when `MAX` of the kind are in use, unless `notLimit`.
    static NameBarBase* pop(NameBarKind kind, NameBarBase& (*create)(), bool notLimit);
    static void push(NameBarKind kind, NameBarBase& bar);
    /// Called when every object has left, and so has given its bar back.
    static void onSceneDestroy();

private:
    struct Bars {
        std::vector<Ref<NameBarBase>> nameBarPool;
        std::size_t nameBarCount = 0;
    };

    static Bars& barsOf(NameBarKind kind) { return instance().kinds_[static_cast<std::size_t>(kind)]; }

    std::array<Bars, 4> kinds_;
};

} // namespace jade
