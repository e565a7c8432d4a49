#pragma once

#include "engine/core/StringMap.h"
#include "engine/core/TypeName.h"
#include "engine/nodes/Component.h"

namespace jade {

/// A component that the frame loop calls: a window, a list cell, a figure on the map.
///
/// It starts disabled, and costs nothing a frame until it calls `setEnabled(true)`. While it is enabled and
/// its node is shown it gets `OnEnable`, `Start` once before its first frame, the three frame calls, and
/// `OnDisable` when that ends. `Awake` and `OnDestroy` always come. All but `Awake` run under the guard.
class ScriptBehaviour : public Component {
public:
    static constexpr bool copiedWithNode = false;

    /// A new T on a new node of its own, named after the class, at the top of the tree.
    template <class T, class... Args>
    static T& createObject(Args&&... args) {
        return Node::create(typeName(typeid(T))).addComponent<T>(std::forward<Args>(args)...);
    }

    /// What a template gave the script. A copy of the node keeps these.
    StringMap<std::string> values;

protected:
    ScriptBehaviour() : Component(false) {}
    ScriptBehaviour(const ScriptBehaviour& other) : Component(other), values(other.values) {}

    /// Looks up children and sets handlers. Runs inside the call that makes the script.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

private:
    friend class Stage;
    using Call = void (ScriptBehaviour::*)();

    void attached() final;
    void activityChanged() final;
    void destroying() final;
    void copiedFrom(const Component& original) final;
    void setRunning(bool running);
    void call(std::string_view name, Call function);

    bool running_ = false;
    bool started_ = false;
    bool listed_ = false; ///< In the stage's list, which drops stopped scripts only between frames.
};

} // namespace jade
