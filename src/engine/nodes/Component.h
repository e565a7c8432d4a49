#pragma once

#include "engine/nodes/Node.h"

namespace jade {

class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class WorldRenderer;
struct Inherited;

/// Something attached to a node: a picture, a widget, a script. It lives as long as the node, stands in for
/// it wherever a node is asked for, and offers the node's most used operations as its own.
class Component : public Object {
public:
    /// Whether a copy of the node gets a copy of this component, or a new one made from scratch.
    static constexpr bool copiedWithNode = true;

    Node& node() const { return *node_; }
    operator Node&() const { return *node_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Takes this component off its node, which stays.
    void remove();

    Node* find(std::string_view path) const { return node_->find(path); }
    template <class T>
    T& find(std::string_view path) const {
        return node_->find<T>(path);
    }
    template <class T>
    T* getComponent() const {
        return node_->getComponent<T>();
    }
    void addChild(Node& child) const { node_->addChild(child); }
    void SetActive(bool active) const { node_->SetActive(active); }
    bool GetActive() const { return !isNull() && node_->GetActive(); }
    Vec2 getPos() const { return node_->getPos(); }
    void setPos(Vec2 position) const { node_->setPos(position); }
    void setPos(float x, float y) const { node_->setPos(x, y); }
    void setScale(float x, float y) const { node_->setScale(x, y); }
    void setScale(float both) const { node_->setScale(both); }
    void setRotate(float degrees) const { node_->setRotate(degrees); }
    Vec2 getSize() const { return node_->getSize(); }
    void setSize(float width, float height) const { node_->setSize(width, height); }
    void setDisable(bool grey, bool withTexts = false) const { node_->setDisable(grey, withTexts); }

    /// Changes what this node and those below it are drawn and hit with.
    virtual void inherit(Inherited&) const {}
    /// The component as something to draw, if it is one. Spares the frame's walks a dynamic_cast.
    virtual Graphic* asGraphic() { return nullptr; }
    virtual WorldRenderer* asWorldRenderer() { return nullptr; }
    /// The same for the parts of a layout, which the layout looks for on every node that it visits.
    virtual LayoutElement* asLayoutElement() { return nullptr; }
    virtual ContentSizeFitter* asSizeFitter() { return nullptr; }
    virtual LayoutGroup* asLayoutGroup() { return nullptr; }

protected:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    explicit Component(bool enabled) : enabled_(enabled) {}

    /// Called once, when the component is on its node and, in a copy, the whole copy is made.
    virtual void attached() {}
    /// Called when `enabled()` or the node's `isShown()` may have changed.
    virtual void activityChanged() {}
    /// Called before the component is destroyed, while everything is still in place.
    virtual void destroying() {}
    /// Takes over what a copy made from scratch keeps of its original.
    virtual void copiedFrom(const Component&) {}

private:
    friend class Node;
    friend class Stage;

    Node* node_ = nullptr;
    std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
    bool enabled_ = true;
    bool destroying_ = false;
};

template <class T, class... Args>
T& Node::addComponent(Args&&... args) {
    return addScript(std::make_unique<T>(std::forward<Args>(args)...));
}

template <class T>
T& Node::addScript(std::unique_ptr<T> component) {
    Component& base = *component;
    base.copy_ = []([[maybe_unused]] const Component& original) -> std::unique_ptr<Component> {
        if constexpr (T::copiedWithNode)
            return std::make_unique<T>(static_cast<const T&>(original));
        else if constexpr (std::is_default_constructible_v<T>)
            return std::make_unique<T>();
        else
            return nullptr;
    };
    attach(std::move(component));
    base.attached();
    return static_cast<T&>(base);
}

} // namespace jade
