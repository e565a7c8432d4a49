#include "harness/Flaws.h"

#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/nodes/Stage.h"
#include "engine/render/ImageTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace jade {
namespace {

bool isOnScreen(const Node& node) {
    return Stage::instance().root().rect().contains(node.worldRect().center());
}

/// Less than this is rounding, not a row that sticks out.
constexpr float slack = 0.5f;

/// The first picture inside a row that reaches past the viewport across, where the viewport's mask would cut
/// it: a mark hung over a cell's corner, in the last column.
const Node* cutPicture(const Node& row, const Rect& viewport) {
    for (const auto& child : row.childNodes()) {
        if (!child->isShown()) continue;
        const Rect box = child->worldRect();
        if (child->getComponent<ImageTarget>() && box.size().x > 0 &&
            (box.min.x < viewport.min.x - slack || box.max.x > viewport.max.x + slack))
            return child.get();
        if (const Node* cut = cutPicture(*child, viewport)) return cut;
    }
    return nullptr;
}

/// A vertical list's rows and cells stay inside its viewport across, and clear of its thumb while it shows,
/// and so do the pictures that they hold.
void inspectList(const ScrollView& view, std::vector<std::string>& flaws) {
    if (!view.enabled() || !view.scrolls[Vertical] || view.scrolls[Horizontal]) return;
    const Node* content = view.node().find(view.contentPath);
    if (!content || !content->isShown()) return;
    const Rect viewport = content->parent()->worldRect();
    std::optional<Rect> thumb;
    for (const auto& child : view.node().childNodes())
        if (child->isShown() && child->getComponent<Scrollbar>())
            if (const Node* handle = child->find("Handle"); handle && handle->isShown())
                thumb = child->worldRect();
    for (const auto& row : content->childNodes()) {
        if (!row->isShown()) continue;
        const Rect box = row->worldRect();
        if (box.min.x < viewport.min.x - slack || box.max.x > viewport.max.x + slack)
            flaws.push_back(
                fmt::format("{} reaches past its list's viewport ({:.0f} to {:.0f} across {:.0f} to {:.0f})",
                            row->path(), box.min.x, box.max.x, viewport.min.x, viewport.max.x));
        else if (thumb && box.max.x > thumb->min.x - slack && box.min.x < thumb->max.x + slack)
            flaws.push_back(fmt::format("{} lies under its list's thumb", row->path()));
        else if (const Node* cut = cutPicture(*row, viewport))
            flaws.push_back(fmt::format("{} is cut by its list's viewport", cut->path()));
    }
}

/// A paragraph's last line that holds one character, and perhaps its stop, though it had the room for the
/// letter before it; empty when there is none.
std::string loneLastLine(const Text& text) {
    if (!text.style().wrap || text.style().fillLines) return {};
    TextBlock& block = text.block();
    const std::span<const TextLayout::Line> lines = block.layout().lines();
    const std::span<const Letter> letters = block.letters();
    const auto isStop = [](char32_t character) {
        return std::u32string_view(U" ，。、；：！？）》」』】”’….,;:!?)%").find(character) !=
               std::u32string_view::npos;
    };
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const TextLayout::Line &before = lines[row - 1], &line = lines[row];
        const bool endsParagraph = line.end == letters.size() || letters[line.end].character == U'\n';
        if (before.end != line.begin || !endsParagraph) continue;
        std::u32string characters;
        for (std::size_t i = line.begin; i < line.end; ++i) characters += letters[i].character;
        if (std::ranges::count_if(characters, std::not_fn(isStop)) != 1) continue;
        std::size_t spare = line.begin - 1;
        while (spare > before.begin && letters[spare].character == U' ') --spare;
        if (line.width + block.layout().advance(spare) <= text.getSize().x + TextLayout::tolerance)
            return unicode::encode(characters);
    }
    return {};
}

void inspect(const Node& node, Inherited state, std::vector<std::string>& flaws) {
    for (const auto& component : node.components())
        if (component->enabled()) component->inherit(state);
    if (!node.isShown() || state.tint.a <= 0 || node.toWorld().determinant() == 0) return;

    if (const auto* view = node.getComponent<ScrollView>()) inspectList(*view, flaws);
    if (state.clip.contains(node.worldRect().center())) {
        if (const auto* text = node.getComponent<Text>(); text && !text->text().empty()) {
            // A field's text is meant to scroll inside its mask.
            const bool scrolls = node.getComponentInParents<TypingHandler>();
            if (text->overflows() && !scrolls)
                flaws.push_back(fmt::format("{}: \"{}\" overflows its box", node.path(), text->text()));
            if (std::string alone = loneLastLine(*text); !alone.empty())
                flaws.push_back(fmt::format("{}: \"{}\" leaves \"{}\" alone on its last line", node.path(),
                                            text->text(), alone));
            if (!isOnScreen(node)) flaws.push_back(fmt::format("{} is off the screen", node.path()));
        }
        if (const auto* picture = node.getComponent<ImageTarget>();
            picture && !picture->url().empty() && !picture->isBound())
            flaws.push_back(fmt::format("{} lacks its picture {}", node.path(), picture->url()));
        // One that does not darken is a whole panel, whose centre its own content may well cover.
        const auto* control = node.getComponent<Selectable>();
        if (control && control->enabled() && control->darkensWhenHeld && state.takesHits &&
            node.get<Graphic>().takesHits)
            if (std::string obstacle = obstacleTo(node); !obstacle.empty())
                flaws.push_back(std::move(obstacle));
    }
    for (const auto& child : node.childNodes()) inspect(*child, state, flaws);
}

} // namespace

std::string obstacleTo(const Node& target) {
    Canvas::layOutAll();
    if (!isOnScreen(target)) return fmt::format("{} is off the screen", target.path());
    const Vec2 point = target.worldRect().center();
    const Node* hit = Canvas::hitTest(point);
    if (!hit) return fmt::format("{} cannot be hit", target.path());
    // A click on a part of the target counts, and so does one on the control that the target is a part of.
    const Node* receiver = Input::clickTargetAt(point);
    if (hit->isInside(target) ||
        (receiver && target.isInside(*receiver) && !target.getComponent<Selectable>()))
        return {};
    return fmt::format("{} is covered by {}", target.path(), hit->path());
}

bool drawsOver(const Node& above, const Node& below) {
    const auto lineage = [](const Node& node) {
        std::vector<const Node*> line;
        for (const Node* each = &node; each; each = each->parent()) line.insert(line.begin(), each);
        return line;
    };
    const std::vector<const Node*> upper = lineage(above), lower = lineage(below);
    const auto [upperBranch, lowerBranch] = std::ranges::mismatch(upper, lower);
    // A node draws over its parent; otherwise the later of the two branches where they part does.
    bool isLater = lowerBranch == lower.end() && upperBranch != upper.end();
    if (upperBranch != upper.end() && lowerBranch != lower.end())
        isLater = (*upperBranch)->siblingIndex() > (*lowerBranch)->siblingIndex();
    Canvas::layOutAll();
    return isLater && above.worldRect().overlaps(below.worldRect());
}

std::vector<std::string> findFlaws(const Node& top) {
    Canvas::layOutAll();
    std::vector<std::string> flaws;
    inspect(top, {}, flaws);
    return flaws;
}

} // namespace jade
