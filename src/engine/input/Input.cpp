/*
 * Turns pointer positions, wheel notches and keys into events on UI nodes. Pointer input is
 * hit-tested against the canvas, then goes to the nearest node upward that wants the event, whose
 * handlers run under a guard. A Track per pointer id binds a press to its nodes, so that drags and
 * the release reach them wherever the pointer has gone. The touches are separate copies for
 * polling; endFrame() drops the finished ones, so it has to run after the frame has read them.
 */
#include "engine/input/Input.h"

#include "engine/core/Guard.h"
#include "engine/ui/Canvas.h"

namespace jade {
namespace {

using enum PointerEventType;

// Asked again right before each delivery, since an earlier handler may have disabled or destroyed
// the component.
PointerHandler* handlerIn(Component& component, PointerEventType type, const Pointer& pointer) {
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    return handler && !component.isNull() && component.enabled() && handler->wants(type, pointer) ? handler
                                                                                                  : nullptr;
}

/// The first node from `node` upward that wants one of the events.
Node* receiverOf(Node* node, std::initializer_list<PointerEventType> types, const Pointer& pointer) {
    // Wanting any one of the types is enough: a child that wants only PointerUp keeps a press from
    // a parent that wants PointerClick.
    for (; node; node = node->parent())
        for (const auto& component : node->components())
            for (const PointerEventType type : types)
                if (handlerIn(*component, type, pointer)) return node;
    return nullptr;
}

// Accepts null, so callers can pass on a search without a result or a Ref whose node is gone.
void deliver(Node* node, PointerEventType type, const Pointer& pointer) {
    if (!node) return;
    // By index, and with a name of its own: a handler may add components, and rename the node.
    for (std::size_t i = 0; i < node->components().size(); ++i) {
        if (PointerHandler* handler = handlerIn(*node->components()[i], type, pointer))
            guard({"pointer on", std::string(node->name())}, [&] { handler->onPointer(type, pointer); });
    }
}

} // namespace

bool Input::isPointerOverUi(Vec2 point) const {
    return Canvas::hitTest(point) != nullptr;
}

void Input::simulateClick(Node& node) {
    const Vec2 center = node.worldRect().center();
    // Goes to this node alone: no parent is tried, and no PointerDown or PointerUp comes with it.
    deliver(&node, PointerClick,
            {.position = center, .pressPosition = center, .beganOverUi = true, .over = node});
}

Node* Input::clickTargetAt(Vec2 point) {
    return receiverOf(Canvas::hitTest(point), {PointerDown, PointerClick}, {.position = point});
}

void Input::pointerDown(Vec2 position, int id) {
    if (tracks_[id].pointer.isDown) pointerUp(position, id); // Its release went missing.
    Track& track = moveTo(position, id);
    Pointer& pointer = track.pointer;
    pointer.pressPosition = position;
    // moveTo() measured the jump from the pointer's last position, which is no movement of this
    // press.
    pointer.delta = Vec2(0);
    pointer.isDown = pointer.began = true;
    pointer.ended = false;
    pointer.beganOverUi = static_cast<bool>(pointer.over);
    track.hit = pointer.over;
    track.pressed = receiverOf(track.hit.get(), {PointerDown, PointerUp, PointerClick}, pointer);
    publish(pointer);

    Keyboard& keyboard = Keyboard::instance();
    // Comes before PointerDown is delivered, so that a handler can set the focus without losing it
    // again here.
    if (keyboard.focus() && track.pressed != &keyboard.focus()->node()) keyboard.setFocus(nullptr);
    // Finding no node here clears the selection.
    select(receiverOf(track.hit.get(), {Select, Deselect, UpdateSelected, Move, Submit, Cancel}, pointer),
           pointer);
    deliver(track.pressed.get(), PointerDown, pointer);
    deliver(receiverOf(track.hit.get(), {InitializePotentialDrag}, pointer), InitializePotentialDrag,
            pointer);
}

void Input::pointerMove(Vec2 position, int id) {
    Track& track = moveTo(position, id);
    if (!track.pointer.isDown || track.pointer.delta == Vec2(0)) return;
    publish(track.pointer);
    // Below the threshold nothing is dragged and the Drag goes nowhere. The move that reaches it
    // delivers BeginDrag and then the first Drag.
    if (!track.dragged && glm::length(track.pointer.travel()) >= Pointer::dragThreshold) beginDrag(track);
    deliver(track.dragged.get(), Drag, track.pointer);
}

void Input::beginDrag(Track& track) {
    // Searched from where the press landed, not from where the pointer is by now.
    track.dragged = receiverOf(track.hit.get(), {BeginDrag, Drag, EndDrag}, track.pointer);
    if (!track.dragged) return;
    // Scrolling a list lets go of the button in it, without a click.
    if (track.dragged != track.pressed)
        deliver(std::exchange(track.pressed, {}).get(), PointerUp, track.pointer);
    deliver(track.dragged.get(), BeginDrag, track.pointer);
}

void Input::pointerUp(Vec2 position, int id) {
    // The release may come at a new position, so the last Drag and the node under the pointer are
    // settled first.
    pointerMove(position, id);
    Track& track = tracks_[id];
    Pointer& pointer = track.pointer;
    // A release without a press stops here.
    if (!std::exchange(pointer.isDown, false)) return;
    pointer.ended = true;
    publish(pointer);

    const Ref<Node> pressed = std::exchange(track.pressed, {});
    const Ref<Node> dragged = std::exchange(track.dragged, {});
    // Decided before PointerUp is delivered, as its handler may change the nodes.
    const bool clicked = pressed && pointer.over && pointer.over->isInside(*pressed);
    deliver(pressed.get(), PointerUp, pointer);
    if (clicked) deliver(pressed.get(), PointerClick, pointer);
    // The drop target hears of the drop before the dragged node gets EndDrag.
    if (dragged) deliver(receiverOf(pointer.over.get(), {Drop}, pointer), Drop, pointer);
    deliver(dragged.get(), EndDrag, pointer);
    // Only the mouse goes on hovering after its release.
    if (id != Pointer::mouse) hover(track, nullptr);
}

void Input::wheel(Vec2 position, Vec2 notches) {
    // A copy, so that the notches do not overwrite the movement kept in the track.
    Pointer pointer = moveTo(position, Pointer::mouse).pointer;
    pointer.delta = notches;
    deliver(receiverOf(pointer.over.get(), {Scroll}, pointer), Scroll, pointer);
}

void Input::keyToSelected(Key key) {
    if (!selected_ || !selected_->isShown()) return;
    if (key == Key::Return) deliver(selected_.get(), Submit, {});
    if (key == Key::Escape) deliver(selected_.get(), Cancel, {});
    // Each comparison counts as 0 or 1: Left gives (-1, 0), Up gives (0, 1), and other keys give
    // zero, which sends no Move.
    const Vec2 direction((key == Key::Right) - (key == Key::Left), (key == Key::Up) - (key == Key::Down));
    if (direction != Vec2(0)) deliver(selected_.get(), Move, {.delta = direction});
}

void Input::endFrame() {
    if (selected_ && selected_->isShown()) deliver(selected_.get(), UpdateSelected, {});
    // A touch that began and ended within one frame stays readable until here, with both flags
    // set.
    std::erase_if(touches_, [](const Pointer& touch) { return touch.ended; });
    for (Pointer& touch : touches_) touch.began = false;
    for (auto& [id, track] : tracks_) track.pointer.began = false;
    std::erase_if(tracks_, [](const auto& entry) {
        return entry.first != Pointer::mouse && !entry.second.pointer.isDown;
    });
}

Input::Track& Input::moveTo(Vec2 position, int id) {
    Track& track = tracks_[id];
    track.pointer.id = id;
    // The exchange stores the new position and yields the old one: from (10, 10) to (13, 14) the
    // delta is (3, 4).
    track.pointer.delta = position - std::exchange(track.pointer.position, position);
    track.pointer.over = Canvas::hitTest(position);
    lastPosition_ = position;
    hover(track, track.pointer.over.get());
    return track;
}

void Input::hover(Track& track, Node* over) {
    Node* const receiver = receiverOf(over, {PointerEnter, PointerExit}, track.pointer);
    // Moving between children of the same receiver sends neither an exit nor an enter.
    if (track.hovered == receiver) return;
    deliver(std::exchange(track.hovered, receiver).get(), PointerExit, track.pointer);
    deliver(track.hovered.get(), PointerEnter, track.pointer);
}

void Input::select(Node* node, const Pointer& pointer) {
    if (selected_ == node) return;
    // The new node is stored before Deselect goes out, so a handler that selects again starts from
    // the current state.
    deliver(std::exchange(selected_, node).get(), Deselect, pointer);
    deliver(selected_.get(), Select, pointer);
}

void Input::publish(const Pointer& pointer) {
    // Ended touches are passed over: an id pressed again within the frame gets a second entry, and
    // the earlier release stays readable.
    const auto current = std::ranges::find_if(
        touches_, [&](const Pointer& touch) { return touch.id == pointer.id && !touch.ended; });
    if (current != touches_.end())
        *current = pointer;
    else
        touches_.push_back(pointer);
}

} // namespace jade
