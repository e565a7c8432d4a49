/*
 * Turns a template path into a tree of nodes in two stages. expanded reads the XML, applies the
 * theme and the file's own definitions, splices in includes and caches the result; build then
 * walks that element tree and leaves it unchanged. picturesOf needs the first stage alone.
 */
#include "engine/templates/Templates.h"

#include "engine/core/Failure.h"
#include "engine/templates/Builders.h"
#include "engine/templates/Xml.h"

namespace jade {
namespace {

constexpr int deepestInclusion = 16;

void gatherPictures(const Element& element, std::vector<std::string>& into) {
    if (const Element::Attribute* image = element.find("image")) {
        // Cuts the path at the first "**"; without one, find gives npos and the whole value stays.
        std::string path = image->value.substr(0, image->value.find("**"));
        if (std::ranges::count(into, path) == 0) into.push_back(std::move(path));
    }
    for (const Element& child : element.children) gatherPictures(child, into);
}

} // namespace

Node& Templates::instantiate(std::string_view path) {
    const Element& element = expanded(path);
    // Expanding comes first, so a file that fails to load leaves no node to clean up. Without a
    // slash, npos + 1 wraps to 0 and the whole path becomes the name.
    Node& node = Node::create(fmt::format("{}(Clone)", path.substr(path.rfind('/') + 1)));
    try {
        build(node, element);
    } catch (const Failure&) {
        node.destroy();
        throw;
    }
    return node;
}

std::vector<std::string> Templates::picturesOf(std::string_view path) {
    std::vector<std::string> pictures;
    gatherPictures(expanded(path), pictures);
    return pictures;
}

Color Templates::color(std::string_view name) {
    const std::optional<Color> color = theme().color(name);
    ensure(color, "the theme has no colour {}", name);
    return *color;
}

// Both go together, because cached templates were expanded with the old theme. References from
// expanded end here.
void Templates::forget() {
    theme_.reset();
    templates_.clear();
}

const Theme& Templates::theme() {
    if (!theme_) {
        Element definitions = readXml("UI/theme.xml");
        Theme theme;
        theme.define(definitions);
        // Kept only once it is complete, so a theme file that fails is read again next time.
        theme_ = std::move(theme);
    }
    return *theme_;
}

const Element& Templates::expanded(std::string_view path, int depth) {
    if (const auto known = templates_.find(path); known != templates_.end()) return known->second;
    Element root = readXml(fmt::format("{}.xml", path));
    // A template enters the cache only when finished, so one that includes itself misses the cache
    // each time and ends here at depth 16.
    ensure(depth < deepestInclusion, "{}: the template includes itself", root.place);
    Theme own(&theme());
    own.define(root);
    root = own.expand(std::move(root));
    resolveIncludes(root, depth);
    return templates_[std::string(path)] = std::move(root);
}

// An <Include> is the other template's root, with the attributes and children given here added to it.
void Templates::resolveIncludes(Element& element, int depth) {
    for (Element& child : element.children) resolveIncludes(child, depth);
    if (element.tag != "Include") return;
    const std::optional<Element::Attribute> path = element.take("template");
    ensure(path, "{}: <Include> needs the attribute template", element.place);
    // A copy, since the cached template must stay as it is for other users.
    Element included = expanded(path->value, depth + 1);
    // Attributes given here replace those of the same name; children go after the template's own.
    for (Element::Attribute& attribute : element.attributes) included.set(std::move(attribute));
    std::ranges::move(element.children, std::back_inserter(included.children));
    element = std::move(included);
}

// Children come before components, so that a widget or a script finds its parts. A toggle group is the
// exception: its members look for it.
void Templates::build(Node& node, const Element& element) {
    Attributes attributes(element);
    // The name is the business of whoever creates the node; reading it here keeps checkAllRead
    // from refusing it.
    attributes.text("name");
    buildNode(node, attributes);
    if (!buildTag(element.tag, node, attributes))
        fail("{}: unknown element <{}>", element.place, element.tag);
    attributes.checkAllRead();

    const auto comesFirst = [](const Element& child) { return child.tag == "toggleGroup"; };
    for (const Element& child : element.children)
        if (comesFirst(child)) buildComponent(node, child);
    for (const Element& child : element.children) {
        const Element::Attribute* name = child.find("name");
        if (child.isNode()) build(node.createChild(name ? name->value : ""), child);
    }
    for (const Element& child : element.children)
        if (!child.isNode() && !comesFirst(child)) buildComponent(node, child);
}

void Templates::buildComponent(Node& node, const Element& element) {
    ensure(element.children.empty(), "{}: <{}> cannot hold anything", element.place, element.tag);
    Attributes attributes(element);
    if (element.tag == "script") {
        const auto script = scripts_.find(attributes.text("class").value_or(""));
        if (script == scripts_.end()) attributes.reject("class", "a registered script");
        StringMap<std::string> values;
        for (const Element::Attribute& value : element.attributes) values[value.name] = value.value;
        // Leaves without checkAllRead, since a script's attributes may have any name; class is
        // among the values handed over.
        return script->second(node, std::move(values));
    }
    if (!buildTag(element.tag, node, attributes))
        fail("{}: unknown element <{}>", element.place, element.tag);
    attributes.checkAllRead();
}

} // namespace jade
