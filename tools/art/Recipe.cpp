/*
 * Reads recipe files and walks their nodes, carrying out the control elements and handing the
 * others to a visitor. `runElement` is the hub: it wraps a node in an `Element`, which evaluates
 * attributes when asked and notes which were read, and `Element::expand` leads back to it through
 * `runChildren` or `runSymbol`. Variables, symbols and the stack of open calls are shared by the
 * whole run. Nodes and string views point into the loaded documents, so those stay in `sources_`
 * as long as the recipe lives.
 */
#include "art/Recipe.h"

#include "art/Expression.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>
#include <sstream>

namespace jade::art {
namespace {

// Turns endless recursion into an error before the program's own stack runs out.
constexpr size_t deepestCall = 64;

/// An error that already names its file and line.
struct PlacedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Climbs from the file's folder until the root, which has no relative path. A "lib" without a
// palette.xml is passed over, and the result is empty when none is found.
std::filesystem::path findLibrary(const std::filesystem::path& file) {
    for (auto folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (exists(folder / "lib/palette.xml")) return folder / "lib";
    return {};
}

} // namespace

// `library_` is worked out from `file_`, so `file_` must stay declared before it. The path is made
// absolute to give the search folders to climb.
Recipe::Recipe(std::filesystem::path file) : file_(absolute(file)), library_(findLibrary(file_)) {
    scope_.set("none", Color{0, 0, 0, 0});
}

void Recipe::run(const Visitor& visitor) {
    if (!library_.empty()) import("palette");
    runFile(file_, visitor);
}

std::vector<std::filesystem::path> Recipe::filesRead() const {
    std::vector<std::filesystem::path> files;
    for (const Source& source : sources_) files.push_back(source.file);
    return files;
}

void Recipe::runFile(const std::filesystem::path& file, const Visitor& visitor) {
    std::ifstream stream(file);
    if (!stream) throw Error(fmt::format("cannot read {}", file.string()));
    // Listed before it is run, so files that import each other find themselves here and stop. A
    // deque does not move its items as it grows, which keeps nodes and views into them valid.
    Source& source = sources_.emplace_back();
    source.file = file;
    // Kept so that `placeOf` can turn an offset into a line number.
    source.text = (std::ostringstream() << stream.rdbuf()).str();
    if (const auto result = source.document.load_string(source.text.c_str()); !result)
        throw PlacedError(fmt::format("{}: {}", source.placeOf(result.offset), result.description()));
    // No block here: the variables of a library stay for the file that imported it.
    for (pugi::xml_node node : source.document.document_element()) runElement(node, visitor);
}

void Recipe::import(const std::string& name) {
    const auto file = library_ / (name + ".xml");
    // A second import of the same library does nothing.
    if (std::ranges::find(sources_, file, &Source::file) != sources_.end()) return;
    runFile(file, [](Element&) { throw Error("a library holds only <import>, <let> and <symbol>"); });
}

void Recipe::runChildren(pugi::xml_node parent, const Visitor& visitor) {
    const Scope::Block block(scope_);
    for (pugi::xml_node node : parent) runElement(node, visitor);
}

void Recipe::runElement(pugi::xml_node node, const Visitor& visitor) try {
    // By default pugixml drops comments and blank text, so what is left here was written by
    // mistake.
    if (node.type() != pugi::node_element) throw Error("stray text");
    const std::string_view name = node.name();
    if (name == "let") {
        // Set in the order written, so a later one can use an earlier one: a="2" b="a*3" makes b
        // 6. An `if` is not treated as a condition here, because `let` and `symbol` return before
        // that check.
        for (auto attribute : node.attributes())
            scope_.set(attribute.name(), evaluate(attribute.value(), scope_));
        return;
    }
    if (name == "symbol") {
        // Symbols are not scoped: once this has run, the id is known to whatever runs later, in
        // the importing file too.
        if (!symbols_.emplace(node.attribute("id").value(), node).second) throw Error("this id is taken");
        return;
    }
    Element element(*this, node);
    // Skips the check for unread attributes as well, since nothing has asked for them yet.
    if (const auto condition = element.value("if"); condition && !condition->truth()) return;
    if (name == "import")
        for (std::string_view library : split(element.required("name"), " ")) import(std::string(library));
    else if (name == "for")
        runLoop(element, visitor);
    else if (name == "children")
        runCallersChildren(visitor);
    else
        visitor(element);
    // Must come after the element has been run, as running it is what marks attributes as read.
    element.rejectUnreadAttributes();
} catch (const Error& error) {
    // The innermost element adds its place and throws a `PlacedError`, which passes the handlers
    // further out unchanged. `calls_` is not unwound by the error, so it still lists the open
    // calls.
    std::string message = fmt::format("{}: <{}>: {}", placeOf(node), node.name(), error.what());
    for (auto call = calls_.rbegin(); call != calls_.rend(); ++call)
        message += fmt::format("\n  called from {}", placeOf(*call));
    throw PlacedError(message);
}

void Recipe::runLoop(Element& loop, const Visitor& visitor) {
    const std::string_view name = loop.source("var").value_or("i");
    if (loop.source("in")) return runRows(loop, name, visitor);
    const double from = loop.number("from", 0), step = loop.number("step", 1);
    // A count is turned into an end: 3 passes from 10 by 5 end at 20. A count of 0 puts the end
    // before the start, and nothing runs.
    const double to = loop.source("to") ? loop.number("to") : from + (loop.number("count") - 1) * step;
    if (step == 0) throw Error("the step is 0");
    // Dividing by the step makes negative steps work too. The small allowance is for rounding: 0.3
    // / 0.1 comes out just under 3, and the pass for 0.3 would be lost.
    for (int pass = 0; pass <= (to - from) / step + 1e-9; ++pass) {
        const Scope::Block block(scope_);
        scope_.set(name, from + pass * step);
        loop.expand(visitor);
    }
}

void Recipe::runRows(Element& loop, std::string_view names, const Visitor& visitor) {
    const auto columns = split(names, " ,");
    double index = 0;
    // With one variable, spaces and commas part the rows as well; with several, they are left to
    // part the cells, so "1 2; 3 4" is two rows for "x y".
    for (std::string_view row : split(loop.required("in"), columns.size() == 1 ? "; ," : ";")) {
        const auto cells = evaluateList(row, scope_);
        if (cells.size() != columns.size())
            throw Error(fmt::format("the row \"{}\" needs {} values", row, columns.size()));
        const Scope::Block block(scope_);
        scope_.set("row", index++);
        for (size_t column = 0; column < columns.size(); ++column) scope_.set(columns[column], cells[column]);
        loop.expand(visitor);
    }
}

void Recipe::runSymbol(pugi::xml_node symbol, pugi::xml_node call, const Visitor& visitor) {
    if (calls_.size() >= deepestCall) throw Error("symbols call each other without end");
    // Arguments are worked out before any is set, so that they see the caller's variables.
    std::vector<std::pair<std::string_view, Value>> arguments;
    for (auto parameter : symbol.attributes()) {
        const auto given = call.attribute(parameter.name());
        if (!given) continue;
        // A default that starts with a quote marks the parameter as text, so a call can write
        // plain words instead of an expression.
        const bool isText = parameter.value()[0] == '\'';
        arguments.emplace_back(parameter.name(),
                               isText ? interpolate(given.value(), scope_) : evaluate(given.value(), scope_));
    }
    const Scope::Block block(scope_);
    for (auto& [name, value] : arguments) scope_.set(name, std::move(value));
    // Defaults come after the arguments and can build on them: with w="10" h="w*2", a call with
    // w="4" gets an h of 8.
    for (auto parameter : symbol.attributes())
        if (parameter != symbol.attribute("id") && !call.attribute(parameter.name()))
            scope_.set(parameter.name(), evaluate(parameter.value(), scope_));
    calls_.push_back(call);
    runChildren(symbol, visitor);
    calls_.pop_back();
}

void Recipe::runCallersChildren(const Visitor& visitor) {
    if (calls_.empty()) throw Error("only a symbol has children to place");
    // The children belong to the caller: a <children/> among them means those of the call around it.
    const pugi::xml_node call = calls_.back();
    // Taken off while the children run and put back for the rest of the symbol's body. Variables
    // are not switched back, so the children also see those of the symbol.
    calls_.pop_back();
    runChildren(call, visitor);
    calls_.push_back(call);
}

std::string Recipe::placeOf(pugi::xml_node node) const {
    // Nodes of one document share its root, which tells the file.
    const auto source = std::ranges::find(sources_, node.root(), [](auto& s) { return s.document.root(); });
    return source->placeOf(node.offset_debug());
}

std::string Recipe::Source::placeOf(ptrdiff_t offset) const {
    const std::string_view before = std::string_view(text).substr(0, offset);
    return fmt::format("{}:{}", file.string(), 1 + std::ranges::count(before, '\n'));
}

// A symbol is called either by an element with its name or by `use`. It must have been defined by
// then, as the lookup happens here.
Element::Element(Recipe& recipe, pugi::xml_node node) : recipe_(recipe), node_(node) {
    const std::string called = name() == "use" ? text("symbol") : std::string(name());
    if (const auto symbol = recipe.symbols_.find(called); symbol != recipe.symbols_.end())
        symbol_ = symbol->second;
    else if (name() == "use")
        throw Error(fmt::format("unknown symbol '{}'", called));
}

std::optional<std::string_view> Element::source(std::string_view attribute) {
    size_t index = 0;
    for (auto candidate = node_.first_attribute(); candidate;
         candidate = candidate.next_attribute(), ++index) {
        // An attribute that the symbol declares is an argument, and is hidden here. A symbol with
        // a `fill` parameter thus keeps the painter from taking `fill` as the call's own style.
        if (candidate.name() != attribute || symbol_.attribute(candidate.name())) continue;
        read_.set(index);
        return candidate.value();
    }
    return {};
}

std::string_view Element::required(std::string_view attribute) {
    if (const auto written = source(attribute)) return *written;
    throw Error(fmt::format("'{}' is missing", attribute));
}

std::optional<Value> Element::value(std::string_view attribute) {
    if (const auto written = source(attribute)) return evaluate(*written, scope());
    return {};
}

std::vector<Value> Element::values(std::string_view attribute) {
    return evaluateList(source(attribute).value_or(""), scope());
}

double Element::number(std::string_view attribute, std::optional<double> fallback) {
    // Asking for an absent attribute is harmless; one that is present gets marked as read even if
    // evaluating it then fails.
    if (fallback && !source(attribute)) return *fallback;
    return evaluate(required(attribute), scope()).number();
}

std::vector<double> Element::numbers(std::string_view attribute, size_t count) {
    std::vector<double> result;
    for (const Value& item : values(attribute)) result.push_back(item.number());
    if (count == 0 || result.empty() || result.size() == count) return result;
    if (result.size() == 1) return std::vector(count, result.front());
    throw Error(fmt::format("'{}' needs {} numbers", attribute, count));
}

std::string Element::text(std::string_view attribute, std::optional<std::string_view> fallback) {
    if (fallback && !source(attribute)) return std::string(*fallback);
    return interpolate(required(attribute), scope());
}

// Runs the contents afresh at each call, which is what lets loops and repeated copies see new
// variables.
void Element::expand(const Visitor& visitor) {
    if (symbol_)
        recipe_.runSymbol(symbol_, node_, visitor);
    else
        recipe_.runChildren(node_, visitor);
}

void Element::rejectAsUnknown() const {
    throw Error("no such element or symbol here");
}

void Element::rejectUnreadAttributes() const {
    size_t index = 0;
    for (auto attribute : node_.attributes())
        if (!read_.test(index++) && !symbol_.attribute(attribute.name()))
            throw Error(fmt::format("unknown attribute '{}'", attribute.name()));
}

} // namespace jade::art
