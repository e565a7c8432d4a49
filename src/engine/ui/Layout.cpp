/*
 * Settles sizes and positions of a node tree in two walks, first all widths and then all heights.
 * At each node the fitter sets the node's own length, then its group places the children, and then
 * the walk goes down. Groups ask lengthAskedBy what a child insists on, and fitters ask
 * preferredSize what the content would like, which may lead through nested groups. Offsets are
 * counted from the left or from the top, and only place() turns them into positions.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Graphic.h"

#include <ranges>

namespace jade {
namespace {

/// The node's first component that `as` gives, when it is enabled.
template <auto as>
auto* enabledComponent(const Node& node) {
    using Part = decltype((std::declval<Component&>().*as)());
    for (const auto& component : node.components())
        if (Part part = ((*component).*as)()) return part->enabled() ? part : nullptr;
    return Part{};
}

/// The children that a group places.
auto membersOf(const Node& group) {
    return group.childNodes() | std::views::filter([](const std::unique_ptr<Node>& child) {
               if (!child->GetActive()) return false;
               const auto* element = enabledComponent<&Component::asLayoutElement>(*child);
               return !element || !element->ignoreLayout;
           });
}

/// The length that a child insists on; nothing for one that stretches over what it is given.
std::optional<float> lengthAskedBy(const Node& child, Axis axis) {
    // A fitter goes before a LayoutElement, as layOutAlong will apply the fitter to the child
    // anyway. Only a stretching child with neither gives nothing.
    if (const auto* fitter = enabledComponent<&Component::asSizeFitter>(child); fitter && fitter->fits[axis])
        return fitter->fitted(axis);
    if (const auto* element = enabledComponent<&Component::asLayoutElement>(child);
        element && element->preferred[axis])
        return element->preferred[axis];
    return child.stretches(axis) ? std::nullopt : std::optional(child.getSize()[axis]);
}

// Widths are settled everywhere before any height, because the height of a text depends on its width.
void layOutAlong(Node& node, Axis axis) {
    // This ends the walk for the whole subtree, so a node that needs layout is reached only if its
    // ancestors need it too.
    if (!node.needsLayout()) return;
    // The fitter must come before the group, which places the children within the new length.
    // Children follow last, because their own groups need the lengths given here.
    if (const auto* fitter = enabledComponent<&Component::asSizeFitter>(node); fitter && fitter->fits[axis])
        node.setSize(axis, fitter->fitted(axis));
    if (auto* group = enabledComponent<&Component::asLayoutGroup>(node)) group->arrange(axis);
    for (const auto& child : node.childNodes())
        if (child->GetActive()) layOutAlong(*child, axis);
    // Marking the node after the horizontal walk would make the vertical one skip it.
    if (axis == Vertical) node.layoutDone();
}

} // namespace

void layOut(Node& node) {
    layOutAlong(node, Horizontal);
    layOutAlong(node, Vertical);
}

float preferredSize(const Node& node, Axis axis) {
    // An explicit wish wins over the group's, the group's over the graphic's, and the node's
    // present size is the last resort.
    if (const auto* element = enabledComponent<&Component::asLayoutElement>(node);
        element && element->preferred[axis])
        return *element->preferred[axis];
    if (const auto* group = enabledComponent<&Component::asLayoutGroup>(node))
        return group->preferredSize(axis);
    const auto* graphic = enabledComponent<&Component::asGraphic>(node);
    return (graphic ? graphic->preferredSize(axis) : std::nullopt).value_or(node.getSize()[axis]);
}

void LayoutElement::setPreferred(Axis axis, float length) {
    preferred[axis] = length;
    node().invalidateLayout();
}

float ContentSizeFitter::fitted(Axis axis) const {
    // The minimum is applied last and wins if the two conflict: with a maximum of 100 and a
    // minimum of 120 the result is 120.
    return std::max(std::min(preferredSize(node(), axis), maxSize[axis]), minSize[axis]);
}

float LayoutGroup::startOf(Axis axis, float length) const {
    // In a width of 200 with padding 10 on both sides, a content of 100 leaves 80 spare; alignment
    // 0.5 starts it at 50. Content that is too long makes this negative and sticks out according
    // to the alignment.
    const float spare = getSize()[axis] - padding.total(axis) - length;
    // Alignment 1 means the top, where the offset is smallest, hence the reversal for heights.
    return axis == Horizontal ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

void LayoutGroup::place(Node& child, Axis axis, float offset, float length) const {
    child.setSize(axis, length);
    const Rect area = node().rect();
    // Heights grow upward while offsets count down: with the top at 0, offset 10 and length 30 put
    // the low edge at -40, and a pivot of 0.5 puts the position at -25.
    const float lowEdge = axis == Horizontal ? area.min.x + offset : area.max.y - offset - length;
    Vec2 position = child.getPos();
    position[axis] = lowEdge + length * child.pivot()[axis];
    child.setPos(position);
}

float LinearLayoutGroup::preferredSize(Axis axis) const {
    float total = 0;
    bool first = true;
    for (const auto& child : membersOf(node())) {
        // A stretching child counts as 0 but still takes its spacing.
        const float length = lengthAskedBy(*child, axis).value_or(0);
        if (axis == direction)
            total += length + (std::exchange(first, false) ? 0 : spacing);
        else
            total = std::max(total, length);
    }
    return total + padding.total(axis);
}

void LinearLayoutGroup::arrange(Axis axis) {
    const float room = getSize()[axis] - padding.total(axis);
    if (axis != direction) {
        for (const auto& child : membersOf(node())) {
            // Across the direction each child is aligned alone, and a stretching one fills the
            // room.
            const float length = lengthAskedBy(*child, axis).value_or(room);
            place(*child, axis, startOf(axis, length), length);
        }
        return;
    }

    const float asked = preferredSize(axis) - padding.total(axis);
    const auto stretching =
        static_cast<float>(std::ranges::count_if(membersOf(node()), [&](const auto& child) {
            return child->stretches(axis) && !lengthAskedBy(*child, axis);
        }));
    // With a room of 300, spacing 10, one child of 60 and two that stretch, 80 is asked and each
    // stretching child gets 110. If the room is too small they get 0, not a negative length.
    const float share = stretching > 0 ? std::max(room - asked, 0.f) / stretching : 0;
    const float total = asked + share * stretching;
    const float start = startOf(axis, total);
    float used = 0;
    for (const auto& child : membersOf(node())) {
        const float length = lengthAskedBy(*child, axis).value_or(share);
        // Reversed, the first child is placed at the far end of the content, and the others follow
        // toward the start.
        place(*child, axis, start + (reversed ? total - used - length : used), length);
        used += length + spacing;
    }
}

glm::ivec2 GridLayoutGroup::extent() const {
    const int count = static_cast<int>(std::ranges::distance(membersOf(node())));
    // Rounds up: 7 children at 3 per line need 3 lines.
    const auto linesOf = [count](int perLine) { return (count + perLine - 1) / perLine; };
    if (rows > 0) return {linesOf(rows), std::min(rows, count)};
    int perRow = columns;
    if (perRow <= 0) {
        const float pitch = std::max(cellSize.x + spacing.x, 1.f);
        // One spacing is added because the last cell has none after it: a width of 320 with cells
        // of 100 and spacing 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing a column
        // that just fits, and at least one column remains in a narrow box. As this reads the
        // width, it must be settled before heights are asked.
        perRow = std::max(
            static_cast<int>((getSize().x - padding.total(Horizontal) + spacing.x + 0.01f) / pitch), 1);
    }
    return {std::min(perRow, count), linesOf(perRow)};
}

float GridLayoutGroup::lengthOf(Axis axis) const {
    const auto cells = static_cast<float>(extent()[axis]);
    return cells > 0 ? cells * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

float GridLayoutGroup::preferredSize(Axis axis) const {
    return lengthOf(axis) + padding.total(axis);
}

void GridLayoutGroup::arrange(Axis axis) {
    const glm::ivec2 cells = extent();
    const float start = startOf(axis, lengthOf(axis));
    int index = 0;
    for (const auto& child : membersOf(node())) {
        // With fixed rows the cells fill downward, else across: child 5 lands in column 1, row 2
        // with 3 rows, but in column 2, row 1 with 3 columns. The loop runs only when there are
        // children, so cells.x is not 0 here.
        glm::ivec2 cell =
            rows > 0 ? glm::ivec2(index / rows, index % rows) : glm::ivec2(index % cells.x, index / cells.x);
        // Mirrors the columns only; rows still run from the top.
        if (reversed) cell.x = cells.x - 1 - cell.x;
        place(*child, axis, start + static_cast<float>(cell[axis]) * (cellSize[axis] + spacing[axis]),
              cellSize[axis]);
        ++index;
    }
}

} // namespace jade
