#pragma once

#include "art/Value.h"

#include <bitset>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <pugixml.hpp>

namespace jade::art {

class Element;
using Visitor = std::function<void(Element&)>;

/// A recipe file with the libraries that it imports. It runs the language's control elements (`let`, `for`,
/// `symbol`, `children`, `import` and the `if` attribute) and hands every other element to a visitor.
class Recipe {
public:
    /// Libraries are looked for in the nearest folder named "lib" beside or above the file.
    explicit Recipe(std::filesystem::path file);

    /// Visits the top-level elements. A mistake is reported with its file and line.
    void run(const Visitor& visitor);
    Scope& scope() { return scope_; }
    std::vector<std::filesystem::path> filesRead() const;

private:
    friend class Element;
    struct Source {
        std::filesystem::path file;
        std::string text;
        pugi::xml_document document;
        std::string placeOf(ptrdiff_t offset) const;
    };

    void runFile(const std::filesystem::path& file, const Visitor& visitor);
    void import(const std::string& name);
    void runChildren(pugi::xml_node parent, const Visitor& visitor);
    void runElement(pugi::xml_node node, const Visitor& visitor);
    void runLoop(Element& loop, const Visitor& visitor);
    void runRows(Element& loop, std::string_view names, const Visitor& visitor);
    void runSymbol(pugi::xml_node symbol, pugi::xml_node call, const Visitor& visitor);
    void runCallersChildren(const Visitor& visitor);
    std::string placeOf(pugi::xml_node node) const;

    std::filesystem::path file_, library_;
    std::deque<Source> sources_;
    std::map<std::string_view, pugi::xml_node> symbols_;
    /// The symbol calls being run, innermost last.
    std::vector<pugi::xml_node> calls_;
    Scope scope_;
};

/// An element being visited. An attribute that its visitor never asks for is reported as unknown.
class Element {
public:
    Element(Recipe& recipe, pugi::xml_node node);

    std::string_view name() const { return node_.name(); }
    bool isSymbolCall() const { return symbol_; }
    bool hasChildren() const { return node_.first_child(); }
    Scope& scope() const { return recipe_.scope(); }

    /// The attribute as written; nothing when it is absent or is an argument of the symbol being called.
    std::optional<std::string_view> source(std::string_view attribute);
    std::string_view required(std::string_view attribute);
    std::optional<Value> value(std::string_view attribute);
    std::vector<Value> values(std::string_view attribute);
    double number(std::string_view attribute, std::optional<double> fallback = {});
    /// Empty when absent; otherwise there must be `count` numbers (any amount for 0), or one standing for
    /// all.
    std::vector<double> numbers(std::string_view attribute, size_t count = 0);
    std::string text(std::string_view attribute, std::optional<std::string_view> fallback = {});

    /// Visits the element's children, or the body of the symbol that it calls.
    void expand(const Visitor& visitor);
    [[noreturn]] void rejectAsUnknown() const;
    void rejectUnreadAttributes() const;

private:
    static constexpr size_t mostAttributes = 64;

    Recipe& recipe_;
    pugi::xml_node node_, symbol_;
    std::bitset<mostAttributes> read_;
};

} // namespace jade::art
