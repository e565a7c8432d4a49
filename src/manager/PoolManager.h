#pragma once

#include "engine/core/Context.h"
#include "engine/core/Signal.h"
#include "engine/core/StringMap.h"
#include "engine/nodes/ScriptBehaviour.h"

namespace jade {

/// Names a pool, and fixes what it holds. Declare it beside its class:
///
///     inline constexpr PoolType<Grid> TYPE_GRID{"TYPE_GRID"};
///
/// T is a script, or `Node` for copies of a template that need no class.
template <class T>
struct PoolType {
    std::string_view name;
    /// For objects of the live map: how many carry over to the next one. Other pools are never trimmed.
    std::optional<std::size_t> keptBetweenScenes;
};

/// Keeps objects that are costly to build for their next use. Parking one only moves it under a hidden node.
class PoolManager : public Singleton<PoolManager> {
public:
    PoolManager();

    /// Parking an object twice holds it once. One that is destroyed is a failure.
    template <class T>
    static void push(const PoolType<T>& type, std::type_identity_t<T>& object) {
        instance().park(type.name, type.keptBetweenScenes, object, object);
    }
    /// A parked object, active, centred and at scale 1, for the caller to attach; null when there is none.
    /// A class with an `onPopped()` resets the rest there.
    template <class T>
    static T* pop(const PoolType<T>& type) {
        T* object = static_cast<T*>(instance().unpark(type.name));
        if constexpr (requires { object->onPopped(); })
            if (object) object->onPopped();
        return object;
    }
    /// A parked object, or else a new one.
    template <std::derived_from<ScriptBehaviour> T>
    static T& take(const PoolType<T>& type) {
        if (T* parked = pop(type)) return *parked;
        if constexpr (requires { T::create(); })
            return T::create();
        else
            return ScriptBehaviour::createObject<T>();
    }
    /// A parked node, or else a new copy of the template.
    static Node& take(const PoolType<Node>& type, std::string_view uiPath);

    /// Parks all that is left of a list, and empties it.
    template <class T>
    static void clear(const PoolType<T>& type, std::vector<Ref<T>>& list) {
        for (const Ref<T>& object : std::exchange(list, {}))
            if (object) push(type, *object);
    }
    template <class T>
    static std::size_t count(const PoolType<T>& type) {
        const auto pool = instance().pools_.find(type.name);
        return pool == instance().pools_.end() ? 0 : pool->second.parked.size();
    }

    /// Trims the pools of the live map's objects, then raises `onTrimmed`.
    static void onSceneDestroy();

    /// For those who keep objects of the map for themselves.
    Signal<> onTrimmed;

private:
    struct Parked {
        Ref<Object> object;
        Ref<Node> node;
    };
    struct Shelf {
        Ref<Node> container;
        std::optional<std::size_t> keptBetweenScenes;
        std::vector<Parked> parked;
    };

    void park(std::string_view name, std::optional<std::size_t> keptBetweenScenes, Object& object,
              Node& node);
    Object* unpark(std::string_view name);

    Ref<Node> uiParking_;
    Ref<Node> sceneParking_;
    StringMap<Shelf> pools_;
};

} // namespace jade
