/*
 * Turns the attributes of one template element into settings and components on a node. buildNode
 * handles what any node may carry and runs before buildTag, which finds the tag in a table and
 * calls its function. Through assign, an absent attribute leaves the component's default standing.
 * Asking for an attribute also marks it as known, so one that is read under a condition is refused
 * when that condition fails.
 */
#include "engine/templates/Builders.h"

#include "engine/render/WorldRenderer.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldEcho.h"

#include <cmath>
#include <ranges>

namespace jade {
namespace {

// The explicit conversion lets an index from oneOf become an enum such as Axis.
template <class Target, class Value>
void assign(Target& target, const std::optional<Value>& value) {
    if (value) target = Target(*value);
}

// The position of the word doubles as a bit mask: none is 0, horizontal 1, vertical 2 and both 3,
// so the order of the words must stay. Without the attribute both axes keep their values.
void assignAxes(bool (&axes)[2], Attributes& attributes, std::string_view name) {
    const std::optional<int> bits = attributes.oneOf(name, {"none", "horizontal", "vertical", "both"});
    if (!bits) return;
    axes[Horizontal] = *bits & 1;
    axes[Vertical] = *bits & 2;
}

template <class T>
T& addGraphic(Node& node, Attributes& attributes) {
    T& graphic = node.addComponent<T>();
    if (const auto color = attributes.color("color")) graphic.setColor(*color);
    if (const auto alpha = attributes.number("alpha")) graphic.setAlpha(*alpha);
    assign(graphic.takesHits, attributes.flag("hits"));
    assign(graphic.grey, attributes.flag("grey"));
    return graphic;
}

void buildImage(Node& node, Attributes& attributes) {
    Image& image = addGraphic<Image>(node, attributes);
    // The index is cast straight to Image::Fill, so these words must stand in the order of that
    // enum.
    if (const auto fill =
            attributes.oneOf("fill", {"right", "left", "up", "down", "clockwise", "anticlockwise"}))
        image.setFill(static_cast<Image::Fill>(*fill));
    image.setFillAmount(attributes.number("amount").value_or(1));
    image.setSolid(attributes.flag("solid").value_or(false));
    image.setPreserveAspect(attributes.flag("preserveAspect").value_or(false));
    assign(image.fixedSize, attributes.flag("fixedSize"));
    if (const auto path = attributes.text("image"))
        image.setTemplateUrl(*path, attributes.text("size") || attributes.text("inset"));
}

void buildRawImage(Node& node, Attributes& attributes) {
    RawImage& image = addGraphic<RawImage>(node, attributes);
    image.setCover(attributes.flag("cover").value_or(false));
    if (const auto path = attributes.text("image")) image.setTemplateUrl(*path);
}

void buildSkeleton(Node& node, Attributes& attributes) {
    SkeletonGraphic& skeleton = addGraphic<SkeletonGraphic>(node, attributes);
    assign(skeleton.framesPerSecond, attributes.number("fps"));
    if (skeleton.framesPerSecond <= 0) attributes.reject("fps", "above 0");
    skeleton.play(attributes.text("animation").value_or(""), attributes.flag("loop").value_or(true));
    if (const auto path = attributes.text("image")) skeleton.setTemplateUrl(*path);
}

TextStyle readTextStyle(Attributes& attributes) {
    constexpr float largestFontSize = 400;
    constexpr float smallestShrunkSize = 12;
    TextStyle style;
    if (const auto name = attributes.text("font")) {
        // A name with a slash passes as the path of a bitmap font; any other must be body or
        // title.
        if (name != "body" && name != "title" && name->find('/') == std::string_view::npos)
            attributes.reject("font", "body, title or the path of a bitmap font");
        style.font = Fonts::instance().named(*name);
    }
    assign(style.size, attributes.number("fontSize"));
    if (style.size < 0 || style.size > largestFontSize) attributes.reject("fontSize", "a usable size");
    assign(style.align, attributes.point("align"));
    assign(style.lineSpacing, attributes.number("lineSpacing"));
    assign(style.column, attributes.number("column"));
    if (style.column < 0) attributes.reject("column", "0 or more");
    assign(style.wrap, attributes.flag("wrap"));
    assign(style.ellipsis, attributes.flag("ellipsis"));
    assign(style.markup, attributes.flag("markup"));
    if (attributes.flag("shrink").value_or(false)) style.minSize = smallestShrunkSize;
    return style;
}

void buildText(Node& node, Attributes& attributes) {
    Text& text = addGraphic<Text>(node, attributes);
    // The style goes in first, because the default outline width is worked out from the font size:
    // 40 gives 1 + 40 / 40 = 2. An outlineWidth without an outline is never asked for, so it fails
    // as an unknown attribute.
    text.setStyle(readTextStyle(attributes));
    if (const auto color = attributes.color("outline"))
        text.setOutline(attributes.number("outlineWidth").value_or(1 + text.fontSize() / 40), *color);
    text.setText(attributes.text("text").value_or(""));
    // With no size given, buildNode has left a zero rectangle, so the text sets the size on both
    // axes. With a fit attribute, buildNode has already added the fitter.
    if (!attributes.text("size") && !attributes.text("inset") && !attributes.text("fit"))
        std::ranges::fill(node.addComponent<ContentSizeFitter>().fits, true);
}

void buildWorldSprite(Node& node, Attributes& attributes) {
    auto& sprite = node.addComponent<SpriteRenderer>();
    assign(sprite.color, attributes.color("color"));
    assign(sprite.sortingOrder, attributes.whole("order"));
    if (const auto path = attributes.text("image")) sprite.setUrl(*path);
}

/// A control takes hits over its whole rectangle, also when its node shows nothing.
template <class T>
T& addControl(Node& node, Attributes& attributes) {
    // Uses the node's own graphic if it has one and adds an Image otherwise. Components are built
    // after the node's own tag, so this overrides hits="false" on the node.
    Graphic* graphic = node.getComponent<Graphic>();
    (graphic ? *graphic : node.addComponent<Image>()).takesHits = true;
    T& control = node.addComponent<T>();
    if constexpr (std::derived_from<T, Selectable>) {
        assign(control.interactable, attributes.flag("interactable"));
        assign(control.darkensWhenHeld, attributes.flag("darken"));
    }
    return control;
}

void buildButton(Node& node, Attributes& attributes) {
    addControl<Button>(node, attributes);
}

void buildToggle(Node& node, Attributes& attributes) {
    Toggle& toggle = addControl<Toggle>(node, attributes);
    assign(toggle.groupName, attributes.text("group"));
    // A named group that is not found is made on the parent, where siblings can share it. Declared
    // toggleGroup elements are built before child nodes, so they already exist here.
    if (!toggle.groupName.empty() && !toggle.group() && node.parent())
        node.parent()->addComponent<ToggleGroup>().name = toggle.groupName;
    toggle.setIsOnWithoutNotify(attributes.flag("on").value_or(false));
}

void buildToggleGroup(Node& node, Attributes& attributes) {
    ToggleGroup& group = node.addComponent<ToggleGroup>();
    assign(group.name, attributes.text("name"));
    assign(group.allowSwitchOff, attributes.flag("allowSwitchOff"));
}

void buildSlider(Node& node, Attributes& attributes) {
    Slider& slider = addControl<Slider>(node, attributes);
    // Whole numbers and range come first, so that the value is set under them. The default range
    // is 0 to 1.
    assign(slider.wholeNumbers, attributes.flag("whole"));
    slider.setRange(attributes.number("min").value_or(0), attributes.number("max").value_or(1));
    slider.setValue(attributes.number("value").value_or(0));
}

void buildInput(Node& node, Attributes& attributes) {
    InputField& field = addControl<InputField>(node, attributes);
    const int limit = attributes.whole("limit").value_or(0);
    // Must be refused before the cast below, where -1 would turn into a huge unsigned limit.
    // Without the attribute the limit is 0.
    if (limit < 0) attributes.reject("limit", "0 or more");
    assign(field.password, attributes.flag("password"));
    field.setRules({.characterLimit = static_cast<std::size_t>(limit),
                    .multiLine = attributes.flag("multiLine").value_or(false),
                    .digitsOnly = attributes.flag("digits").value_or(false)});
    field.setTextWithoutNotify(attributes.text("text").value_or(""));
}

void buildDropdown(Node& node, Attributes& attributes) {
    std::vector<std::string> options;
    // Empty parts are kept: "a||b" gives three options, the middle one blank. An absent or empty
    // attribute gives none.
    for (const auto option : std::views::split(attributes.text("options").value_or(""), '|'))
        options.emplace_back(option.begin(), option.end());
    Dropdown& dropdown = addControl<Dropdown>(node, attributes);
    dropdown.setOptions(std::move(options));
    dropdown.setValueWithoutNotify(attributes.whole("value").value_or(0));
}

void buildScroll(Node& node, Attributes& attributes) {
    ScrollView& view = addControl<ScrollView>(node, attributes);
    assignAxes(view.scrolls, attributes, "axis");
    assign(view.inertia, attributes.flag("inertia"));
    assign(view.contentPath, attributes.text("content"));
    // The path can be looked up by now because child nodes are built before components. If the
    // default path leads nowhere, the message asks for the attribute instead.
    if (!node.find(view.contentPath)) attributes.reject("content", "the path of a node");
}

void buildScrollbar(Node& node, Attributes& attributes) {
    // The index becomes the Axis, so the words must follow the order of its values.
    assign(addControl<Scrollbar>(node, attributes).axis,
           attributes.oneOf("axis", {"horizontal", "vertical"}));
}

template <class T>
T& addGroup(Node& node, Attributes& attributes) {
    T& group = node.addComponent<T>();
    assign(group.padding, attributes.insets("padding"));
    assign(group.alignment, attributes.point("align"));
    assign(group.reversed, attributes.flag("reversed"));
    return group;
}

// The axis is a template argument so that row and column each give a plain function that fits the
// table.
template <Axis direction>
void buildLine(Node& node, Attributes& attributes) {
    auto& group = addGroup<LinearLayoutGroup>(node, attributes);
    group.direction = direction;
    assign(group.spacing, attributes.number("gap"));
}

void buildGrid(Node& node, Attributes& attributes) {
    auto& grid = addGroup<GridLayoutGroup>(node, attributes);
    assign(grid.cellSize, attributes.pair("cell"));
    assign(grid.spacing, attributes.pair("gap"));
    assign(grid.columns, attributes.whole("columns"));
    assign(grid.rows, attributes.whole("rows"));
}

void buildLayoutElement(Node& node, Attributes& attributes) {
    auto& element = node.addComponent<LayoutElement>();
    element.preferred[Horizontal] = attributes.number("width");
    element.preferred[Vertical] = attributes.number("height");
    assign(element.ignoreLayout, attributes.flag("ignore"));
}

void buildMask(Node& node, Attributes&) {
    node.addComponent<Mask>();
}

void buildCanvas(Node& node, Attributes& attributes) {
    assign(node.addComponent<Canvas>().sortingOrder, attributes.whole("order"));
}

void buildCanvasGroup(Node& node, Attributes& attributes) {
    auto& group = node.addComponent<CanvasGroup>();
    assign(group.alpha, attributes.number("alpha"));
    assign(group.blocksHits, attributes.flag("hits"));
}

// Ties each tag to its builder by exact match, including case. A new row needs a capital for a
// node and a small letter for a component, since Element::isNode goes by the first letter. Plain
// Node adds nothing, but without its row it would count as unknown.
constexpr std::pair<std::string_view, void (*)(Node&, Attributes&)> builders[] = {
    {"Node", [](Node&, Attributes&) {}},
    {"Image", buildImage},
    {"RawImage", buildRawImage},
    {"Skeleton", buildSkeleton},
    {"WorldSprite", buildWorldSprite},
    {"WorldEcho", [](Node& node, Attributes& attributes) { addGraphic<WorldEcho>(node, attributes); }},
    {"Text", buildText},

    {"button", buildButton},
    {"toggle", buildToggle},
    {"toggleGroup", buildToggleGroup},
    {"slider", buildSlider},
    {"input", buildInput},
    {"dropdown", buildDropdown},
    {"scroll", buildScroll},
    {"scrollbar", buildScrollbar},
    {"row", buildLine<Horizontal>},
    {"column", buildLine<Vertical>},
    {"grid", buildGrid},
    {"layout", buildLayoutElement},
    {"mask", buildMask},
    {"canvas", buildCanvas},
    {"canvasGroup", buildCanvasGroup},
};

// A NaN size, from "*" or from an inset without a size, stretches that axis across the parent; an
// axis with a number keeps it and ignores the inset. The pivot follows the anchor unless given, so
// anchor "top-right" alone puts the node's top right corner on that of the parent.
void buildRectangle(Node& node, Attributes& attributes) {
    const Vec2 anchor = attributes.point("anchor").value_or(Vec2(0.5f));
    const Vec2 pivot = attributes.point("pivot").value_or(anchor);
    const std::optional<Insets> inset = attributes.insets("inset");
    const Insets margin = inset.value_or(Insets());
    Vec2 size = attributes.size("size").value_or(Vec2(inset ? NAN : 0));
    Vec2 position = attributes.pair("pos").value_or(Vec2(0));
    Vec2 min = anchor, max = anchor;
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!std::isnan(size[axis])) continue;
        min[axis] = 0;
        max[axis] = 1;
        // On a stretched axis the size is relative to the parent. With left 10, right 30 and pivot
        // 0.5 it is -40 and the position 10 - 20 = -10, so in a parent 200 wide the node runs from
        // 10 to 170. A pos attribute shifts this further.
        size[axis] = -margin.total(axis);
        position[axis] += (axis == Horizontal ? margin.left : margin.bottom) + size[axis] * pivot[axis];
    }
    node.setAnchors(min, max);
    node.setPivot(pivot);
    node.setSizeDelta(size);
    node.setAnchoredPosition(position);
}

} // namespace

void buildNode(Node& node, Attributes& attributes) {
    buildRectangle(node, attributes);
    if (const auto scale = attributes.pair("scale")) node.setScale(scale->x, scale->y);
    node.setRotate(attributes.number("rotate").value_or(0));
    node.SetActive(attributes.flag("active").value_or(true));
    // minSize and maxSize are asked for only here, so without fit they are refused as unknown.
    if (attributes.text("fit")) {
        auto& fitter = node.addComponent<ContentSizeFitter>();
        assignAxes(fitter.fits, attributes, "fit");
        assign(fitter.minSize, attributes.pair("minSize"));
        assign(fitter.maxSize, attributes.pair("maxSize"));
    }
}

bool buildTag(std::string_view tag, Node& node, Attributes& attributes) {
    const auto* builder = std::ranges::find(builders, tag, [](const auto& row) { return row.first; });
    if (builder == std::end(builders)) return false;
    builder->second(node, attributes);
    return true;
}

} // namespace jade
