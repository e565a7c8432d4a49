#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jade {

class Component;
class Stage;

/// One element of the tree that holds both the world and the UI: a name, a place, a rectangle, and the
/// components that give it looks and behaviour.
///
/// A parent owns its children. A destroyed node leaves the tree and reads as null at once, but is freed only
/// at the end of the frame, so a plain reference is good for the length of any call.
///
/// A node without a name adds no level to a path. Templates use such nodes for decoration and layout.
class Node final : public Object {
public:
    /// A new node at the top of the tree.
    static Node& create(std::string name);
    Node& createChild(std::string name);
    /// A deep copy at the top of the tree, with "(Clone)" after its name. Listeners are not copied, and
    /// scripts start afresh.
    Node& clone() const;
    void destroy();
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the tree down, for messages.
    std::string path() const;

    // The tree

    /// Null at the top of the tree.
    Node* parent() const;
    /// Makes `child` the last child; it keeps its local position, rotation and scale.
    void addChild(Node& child) { child.setParent(this); }
    void addChildAt(Node& child, int index);
    /// Moves `child` to the top of the tree.
    void removeChild(Node& child, bool keepWorld = false) { child.setParent(nullptr, keepWorld); }
    void setParent(Node* parent, bool keepWorld = false);
    bool isInside(const Node& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Node& getChild(int index) const;
    /// A snapshot, which stays good while the tree is changed.
    std::vector<Node*> children() const;
    /// The children as paths see them: each one without a name gives way to its own.
    std::vector<Node*> namedChildren() const;
    /// For walks that change nothing.
    std::span<const std::unique_ptr<Node>> childNodes() const { return children_; }
    int siblingIndex() const;
    /// Later siblings are drawn over earlier ones. An index past either end means that end.
    void setSiblingIndex(int index);
    void bringToFront();

    /// The first descendant at a path such as "Content/Text", hidden or not.
    Node* find(std::string_view path) const;
    /// The component (or, with `Node`, the node) at a path. Throws when there is none.
    template <class T>
    T& find(std::string_view path) const {
        Node& found = require(path);
        if constexpr (std::is_same_v<T, Node>)
            return found;
        else
            return found.get<T>();
    }

    void SetActive(bool active);
    /// The node's own flag.
    bool GetActive() const { return active_; }
    /// True when this node and all above it are active.
    bool isShown() const { return shown_; }

    // Components

    /// A script's `Awake` has run when this returns. Defined in Component.h.
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    /// The same for a component that is made already.
    template <class T>
    T& addScript(std::unique_ptr<T> component);
    template <class T>
    T* getComponent() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    /// Throws when the node has no T.
    template <class T>
    T& get() const {
        T* component = getComponent<T>();
        if (!component) throwNoComponent(typeid(T));
        return *component;
    }
    template <class T>
    T& getOrAdd() {
        T* component = getComponent<T>();
        return component ? *component : addComponent<T>();
    }
    template <class T>
    T* getComponentInParents() const {
        T* component = getComponent<T>();
        return component || !parent_ ? component : parent_->getComponentInParents<T>();
    }
    /// On this node and below it, depth first.
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : componentsBelow(includeInactive))
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        return found;
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // Place. The local position is that of this node's pivot, seen from its parent's pivot.

    Vec2 getPos() const { return anchorPoint() + anchoredPosition_; }
    void setPos(Vec2 position) { setAnchoredPosition(position - anchorPoint()); }
    void setPos(float x, float y) { setPos({x, y}); }
    /// The position seen from the anchors, as templates give it.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 position);
    /// How far the node stands above its parent. Among world sprites of one order, the higher covers the
    /// lower.
    float height() const { return height_; }
    void setHeight(float height) { height_ = height; }
    /// In degrees, anticlockwise.
    float getRotate() const { return rotation_; }
    void setRotate(float degrees);
    /// A negative scale mirrors.
    Vec2 getScale() const { return scale_; }
    void setScale(float x, float y);
    void setScale(float both) { setScale(both, both); }

    /// From local space to the world's; in the UI that is the canvas's, with its origin at the screen's
    /// centre.
    const Affine& toWorld() const { return resolved().toWorld; }
    Vec2 worldPosition() const { return toWorld().origin; }
    void setWorldPosition(Vec2 position);
    Vec2 toLocal(Vec2 worldPoint) const { return toWorld().inverse()(worldPoint); }

    // Rectangle. Anchors are fractions of the parent's rectangle; where the two differ the node stretches.

    Vec2 getSize() const { return resolved().size; }
    void setSize(Vec2 size);
    void setSize(float width, float height) { setSize({width, height}); }
    void setSize(Axis axis, float length);
    /// The size beyond what the anchors span.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 delta);
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max);
    bool stretches(Axis axis) const { return anchorMin_[axis] != anchorMax_[axis]; }
    /// Makes the rectangle that of the parent, now and whenever that changes.
    void stretchOverParent();
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    /// In local space.
    Rect rect() const;
    Rect worldRect() const { return toWorld().bounds(rect()); }

    // Looks

    /// Sets the alpha of every picture and text on and below this node, hidden ones too.
    void setAlpha(float alpha);
    /// Greys the pictures, and with `withTexts` the texts, that are active on and below this node.
    void setDisable(bool grey, bool withTexts = false);

    // For the layout pass

    void invalidateLayout();
    bool needsLayout() const { return needsLayout_; }
    void layoutDone() { needsLayout_ = false; }

private:
    friend class Component;
    friend class Stage;

    struct Resolved {
        Affine toWorld;
        Vec2 size{0};
    };

    Node(Stage& stage, std::string name);

    Node& require(std::string_view path) const;
    [[noreturn]] void throwNoComponent(const std::type_info& type) const;
    std::vector<Component*> componentsBelow(bool includeInactive) const;
    void attach(std::unique_ptr<Component> component);
    Node& adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    void copyInto(Node& copy) const;
    void refreshShown();
    void spreadShown(bool shown);
    void expireAll();

    Vec2 anchorPoint() const;
    Vec2 anchorSpan() const;
    const Resolved& resolved() const {
        if (moved_) resolve();
        return resolved_;
    }
    void resolve() const;
    void markMoved();
    void markResized();

    Stage& stage_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{0};
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 scale_{1};
    float rotation_ = 0;
    float height_ = 0;
    mutable Resolved resolved_;

    mutable bool moved_ = true; ///< `resolved_` is stale, here and in every node below.
    bool needsLayout_ = true;
    bool active_ = true;
    bool shown_ = true;
    bool destroying_ = false;
};

} // namespace jade
