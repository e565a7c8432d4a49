#pragma once

#include "engine/nodes/Component.h"

#include <optional>

namespace jade {

/// Brings the layout on and below a node up to date, visiting only what has changed. Every frame does this
/// for the canvases; call it yourself to measure something that was filled a moment ago.
void layOut(Node& node);

/// The length that a node's layout element, group or graphic asks for; failing those, the one it has.
float preferredSize(const Node& node, Axis axis);

/// Overrides what a node asks of the group that holds it. After a change, call the node's `invalidateLayout`.
class LayoutElement final : public Component {
public:
    void setPreferred(Axis axis, float length);
    LayoutElement* asLayoutElement() override { return this; }

    std::optional<float> preferred[2];
    /// Leaves the node where it is, as a background or a badge.
    bool ignoreLayout = false;
};

/// Sizes its node to what the node's text or children need.
class ContentSizeFitter final : public Component {
public:
    /// The length that it gives its node.
    float fitted(Axis axis) const;
    ContentSizeFitter* asSizeFitter() override { return this; }

    bool fits[2] = {false, false};
    Vec2 minSize{0};
    Vec2 maxSize = Rect::everything().max;
};

/// Places the active children of its node.
class LayoutGroup : public Component {
public:
    virtual float preferredSize(Axis axis) const = 0;
    virtual void arrange(Axis axis) = 0;
    LayoutGroup* asLayoutGroup() override { return this; }

    Insets padding;
    /// Where the children gather when there is room to spare, in fractions from the bottom left.
    Vec2 alignment{0, 1};

protected:
    /// Where a run of the given length starts inside the padding, counted from the left or the top.
    float startOf(Axis axis, float length) const;
    /// Gives a child its length, and puts it `offset` from the left or the top.
    void place(Node& child, Axis axis, float offset, float length) const;
};

/// A row or a column. A child that stretches fills the width of a column, or shares what is left of its
/// length.
class LinearLayoutGroup final : public LayoutGroup {
public:
    float preferredSize(Axis axis) const override;
    void arrange(Axis axis) override;

    Axis direction = Vertical;
    float spacing = 0;
    /// Starts from the right or the bottom.
    bool reversed = false;
};

/// Equal cells, row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    float preferredSize(Axis axis) const override;
    void arrange(Axis axis) override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// With neither, a row holds as many as fit. With `rows`, the cells run column by column.
    int columns = 0;
    int rows = 0;
    /// Fills each row from the right.
    bool reversed = false;

private:
    /// How many columns and rows the children take.
    glm::ivec2 extent() const;
    float lengthOf(Axis axis) const;
};

} // namespace jade
