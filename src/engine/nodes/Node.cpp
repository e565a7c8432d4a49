/*
 * Builds and changes a tree in which each node owns its children and its components. Nodes enter a
 * parent through `adopt` and leave it through `detach`, which hands their ownership to the caller.
 * `active_` is a node's own switch, while `shown_` also depends on the nodes above; `refreshShown`
 * brings the second in line with the first. A destroyed subtree expires at once, but its memory
 * goes to the stage to be freed later.
 */
#include "engine/nodes/Node.h"

#include "engine/core/Failure.h"
#include "engine/core/TypeName.h"
#include "engine/nodes/Component.h"
#include "engine/nodes/Stage.h"

namespace jade {
namespace {

void gatherComponents(const Node& node, bool includeInactive, std::vector<Component*>& into) {
    for (const auto& component : node.components()) into.push_back(component.get());
    for (const auto& child : node.childNodes())
        if (includeInactive || child->GetActive()) gatherComponents(*child, includeInactive, into);
}

// A child without a name is replaced by the named nodes found below it: the children A, an unnamed
// one holding C, and B give A, C, B.
void gatherNamed(const Node& node, std::vector<Node*>& into) {
    for (const auto& child : node.childNodes()) {
        if (child->name().empty())
            gatherNamed(*child, into);
        else
            into.push_back(child.get());
    }
}

} // namespace

Node::Node(Stage& stage, std::string name) : stage_(stage), name_(std::move(name)) {
    ++stage_.nodeCount_;
}

Node::~Node() {
    --stage_.nodeCount_;
}

Node& Node::create(std::string name) {
    return Stage::instance().root().createChild(std::move(name));
}

Node& Node::createChild(std::string name) {
    ensure(!isNull(), "cannot add {} to the destroyed node {}", name, name_);
    Node& child = adopt(std::unique_ptr<Node>(new Node(stage_, std::move(name))));
    // Set directly, since a new node has no components that would need to hear of it.
    child.shown_ = shown_;
    return child;
}

Node& Node::clone() const {
    Node& copy = stage_.root().createChild(name_ + "(Clone)");
    copyInto(copy);
    // This list is a snapshot, and one component's `attached` may remove another that is still to
    // come, hence the check for null.
    for (Component* component : copy.componentsBelow(true))
        if (!component->isNull()) component->attached();
    return copy;
}

void Node::copyInto(Node& copy) const {
    copy.anchoredPosition_ = anchoredPosition_;
    copy.sizeDelta_ = sizeDelta_;
    copy.anchorMin_ = anchorMin_;
    copy.anchorMax_ = anchorMax_;
    copy.pivot_ = pivot_;
    copy.scale_ = scale_;
    copy.rotation_ = rotation_;
    copy.height_ = height_;
    copy.active_ = active_;
    // `createChild` has set this to the parent's value. It must be right before the children are
    // copied at the end, because each of them starts from it.
    copy.shown_ &= active_;
    for (const auto& component : components_) {
        std::unique_ptr<Component> twin = component->copy_(*component);
        // A component that is not copied and cannot be built without arguments is left out of the
        // copy.
        if (!twin) continue;
        // The copy constructor of Component does not carry `copy_` over, and without it the copy
        // could not be cloned in its turn.
        twin->copy_ = component->copy_;
        twin->copiedFrom(*component);
        copy.attach(std::move(twin));
    }
    for (const auto& child : children_) child->copyInto(copy.createChild(child->name_));
}

void Node::destroy() {
    // The flag is set before any component is told, so a `destroying` that calls `destroy` on this
    // node again has no effect.
    if (isNull() || std::exchange(destroying_, true)) return;
    ensure(parent_, "the root of the tree cannot be destroyed");
    for (Component* component : componentsBelow(true)) {
        // An earlier call may have rescued a part of the subtree, into a pool for instance.
        if (component->node_->isInside(*this) && !std::exchange(component->destroying_, true))
            component->destroying();
    }
    if (isNull()) return; // One of those calls destroyed a node above this one.
    expireAll();
    stage_.freeAtEndOfFrame(detach());
}

void Node::expireAll() {
    expire();
    shown_ = false;
    for (const auto& component : components_) component->expire();
    for (const auto& child : children_) child->expireAll();
}

std::string Node::path() const {
    const std::string above = parent_ ? parent_->path() : std::string();
    // Unnamed nodes add nothing, not even a slash: "b" inside an unnamed node inside "a" gives
    // "a/b".
    return above.empty() || name_.empty() ? above + name_ : above + '/' + name_;
}

Node* Node::parent() const {
    // A node directly under the stage's root reports no parent, which matches `setParent`, where
    // null stands for that root.
    return parent_ == &stage_.root() ? nullptr : parent_;
}

void Node::addChildAt(Node& child, int index) {
    addChild(child);
    child.setSiblingIndex(index);
}

void Node::setParent(Node* parent, bool keepWorld) {
    Node& target = parent ? *parent : stage_.root();
    ensure(!isNull() && !target.isNull(), "cannot put {} under {}: one is destroyed", name_, target.name_);
    // A node moved into its own subtree would be cut off from the tree and end up owning itself.
    ensure(!target.isInside(*this), "cannot put {} under itself", name_);

    // Has to be read before the move, as the world transform depends on the old parent.
    const Resolved before = keepWorld ? resolved() : Resolved();
    target.adopt(detach());
    if (keepWorld) {
        const Affine local = target.toWorld().inverse() * before.toWorld;
        // A negative determinant means a mirrored node, and the flip is put on the x scale. For
        // the axes (-2, 0) and (0, 3) the determinant is -6, which gives rotation 0 and scale (-2,
        // 3); without `mirror` it would come out as half a turn with the flip lost.
        const float mirror = local.determinant() < 0 ? -1 : 1;
        setRotate(std::atan2(local.xAxis.y * mirror, local.xAxis.x * mirror) / radiansPerDegree);
        setScale(glm::length(local.xAxis) * mirror, glm::length(local.yAxis));
        setSize(before.size);
        setPos(local.origin);
    }
    refreshShown();
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    Node& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    adopted.markResized();
    return adopted;
}

std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto self = siblings.begin() + siblingIndex();
    // Moved out before the erase, which would otherwise destroy this node. `parent_` is cleared
    // last because `siblingIndex` and the layout call need it.
    std::unique_ptr<Node> owned = std::move(*self);
    siblings.erase(self);
    std::exchange(parent_, nullptr)->invalidateLayout();
    return owned;
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

Node& Node::getChild(int index) const {
    if (index < 0 || index >= childCount()) fail("{} has no child {}", path(), index);
    return *children_[index];
}

std::vector<Node*> Node::children() const {
    // Being a list of its own, it stays intact when the caller adds, moves or removes children
    // while walking it.
    std::vector<Node*> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& child : children_) snapshot.push_back(child.get());
    return snapshot;
}

std::vector<Node*> Node::namedChildren() const {
    std::vector<Node*> named;
    gatherNamed(*this, named);
    return named;
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    // From the back: the nodes that come and go are the late ones.
    int index = parent_->childCount() - 1;
    while (parent_->children_[index].get() != this) --index;
    return index;
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    const auto first = parent_->children_.begin();
    const auto from = first + siblingIndex();
    // The index is the place after the move, and one out of range goes to the nearest end. In A B
    // C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    const auto to = first + std::clamp(index, 0, parent_->childCount() - 1);
    if (from == to) return;
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    parent_->invalidateLayout();
}

void Node::bringToFront() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

Node* Node::find(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1); // The level of a node without a name.
    if (path.empty()) return const_cast<Node*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& child : children_) {
        if (!child->name_.empty() && child->name_ != first) continue;
        // An unnamed child is searched with the whole path, a matching one with what follows the
        // slash; an empty rest makes the child itself the answer. A miss does not end the search:
        // if the first "a" has no "b", "a/b" can still be found through a later sibling.
        if (Node* found = child->find(child->name_.empty() ? path : rest)) return found;
    }
    return nullptr;
}

Node& Node::require(std::string_view wanted) const {
    Node* found = find(wanted);
    if (!found) fail("{} has no node {}", path(), wanted);
    return *found;
}

void Node::throwNoComponent(const std::type_info& type) const {
    fail("{} has no {}", path(), typeName(type));
}

std::vector<Component*> Node::componentsBelow(bool includeInactive) const {
    std::vector<Component*> found;
    gatherComponents(*this, includeInactive, found);
    return found;
}

// Does not call `attached`. `addScript` does so right afterwards, and `clone` waits until the
// whole copy stands.
void Node::attach(std::unique_ptr<Component> component) {
    ensure(!isNull(), "cannot add a component to the destroyed node {}", name_);
    component->node_ = this;
    components_.push_back(std::move(component));
    invalidateLayout();
}

void Node::SetActive(bool active) {
    if (isNull() || std::exchange(active_, active) == active) return;
    if (parent_) parent_->invalidateLayout();
    refreshShown();
}

// All flags settle before any component hears of it, because what a component then does may change the
// tree. Nested changes stack their own entries on the same queue, which saves an allocation for each.
void Node::refreshShown() {
    auto& queue = stage_.activityQueue_;
    const std::size_t first = queue.size();
    spreadShown(active_ && (!parent_ || parent_->shown_));
    // Goes by index because a nested call may grow the queue and move its storage. That call cuts
    // the queue back to where it began, so the entries of this loop remain.
    for (std::size_t i = first; i < queue.size(); ++i)
        if (!queue[i]->isNull()) queue[i]->activityChanged();
    queue.resize(first);
}

void Node::spreadShown(bool shown) {
    // An unchanged value ends the walk, as the nodes below already agree with it. Switching on a
    // node under a hidden parent therefore queues nothing.
    if (std::exchange(shown_, shown) == shown) return;
    for (const auto& component : components_) stage_.activityQueue_.push_back(component.get());
    for (const auto& child : children_) child->spreadShown(shown && child->active_);
}

} // namespace jade
