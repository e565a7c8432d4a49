#include "utils/Literal.h"

#include "engine/core/Failure.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>

namespace jade {
namespace {

constinit const Literal nil;

constexpr double firstBeyondIntegers = 0x1p63;
constexpr std::size_t describedCharacters = 40;

} // namespace

Literal::Literal(double value) : value_(value) {
    ensure(std::isfinite(value), "{} cannot be written in a table", value);
    if (value == std::trunc(value) && value >= -firstBeyondIntegers && value < firstBeyondIntegers)
        value_ = static_cast<std::int64_t>(value);
}

bool Literal::keyLess(const Literal& a, const Literal& b) {
    const auto* aText = std::get_if<std::string>(&a.value_);
    const auto* bText = std::get_if<std::string>(&b.value_);
    if (aText || bText) return bText && (!aText || *aText < *bText);
    if (a.isInteger() && b.isInteger()) return a.integer() < b.integer();
    // The largest integers round up to the smallest number that is no integer.
    if (a.number() == b.number()) return a.isInteger();
    return a.number() < b.number();
}

Literal Literal::table(std::vector<Entry> entries) {
    for (const Entry& entry : entries)
        if (!entry.key.isText() && !entry.key.isNumber())
            entry.key.failExpecting("a number or a text as a key");

    const auto outOfOrder = [](const Entry& a, const Entry& b) { return !keyLess(a.key, b.key); };
    if (std::ranges::adjacent_find(entries, outOfOrder) != entries.end()) {
        // Sorting pointers moves each entry once. Their addresses keep equal keys in the order given.
        std::vector<Entry*> order;
        order.reserve(entries.size());
        for (Entry& entry : entries) order.push_back(&entry);
        std::ranges::sort(order, [](const Entry* a, const Entry* b) {
            return a < b ? !keyLess(b->key, a->key) : keyLess(a->key, b->key);
        });
        std::vector<Entry> sorted;
        sorted.reserve(entries.size());
        for (Entry* entry : order) {
            if (!sorted.empty() && sorted.back().key == entry->key) sorted.pop_back();
            sorted.push_back(std::move(*entry));
        }
        entries = std::move(sorted);
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.value.isNil(); });

    Literal result;
    result.value_ = std::make_shared<const std::vector<Entry>>(std::move(entries));
    return result;
}

Literal Literal::list(std::vector<Literal> elements) {
    std::vector<Entry> entries;
    entries.reserve(elements.size());
    for (Literal& element : elements) entries.push_back({entries.size() + 1, std::move(element)});
    return table(std::move(entries));
}

Literal::Kind Literal::kind() const {
    static constexpr Kind ofAlternative[] = {Kind::Nil,    Kind::Boolean, Kind::Number,
                                             Kind::Number, Kind::Text,    Kind::Table};
    return ofAlternative[value_.index()];
}

bool Literal::boolean() const {
    if (const auto* value = std::get_if<bool>(&value_)) return *value;
    failExpecting("true or false");
}

double Literal::number() const {
    if (const auto* value = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*value);
    if (const auto* value = std::get_if<double>(&value_)) return *value;
    failExpecting("a number");
}

std::int64_t Literal::integer() const {
    if (const auto* value = std::get_if<std::int64_t>(&value_)) return *value;
    failExpecting("a whole number");
}

const std::string& Literal::text() const {
    if (const auto* value = std::get_if<std::string>(&value_)) return *value;
    failExpecting("a text");
}

const Literal& Literal::operator[](std::string_view key) const {
    const auto index = indexOf(key);
    return index ? entries()[*index].value : nil;
}

const Literal& Literal::operator[](std::int64_t key) const {
    const auto index = indexOf(key);
    return index ? entries()[*index].value : nil;
}

std::optional<std::size_t> Literal::indexOf(std::string_view key) const {
    const auto all = entries();
    const auto found = std::ranges::partition_point(all, [key](const Entry& entry) {
        const auto* text = std::get_if<std::string>(&entry.key.value_);
        return !text || *text < key;
    });
    if (found == all.end() || found->key.text() != key) return std::nullopt;
    return found - all.begin();
}

std::optional<std::size_t> Literal::indexOf(std::int64_t key) const {
    const auto all = entries();
    const Literal wanted(key);
    const auto found = std::ranges::lower_bound(all, wanted, keyLess, &Entry::key);
    if (found == all.end() || found->key != wanted) return std::nullopt;
    return found - all.begin();
}

std::span<const Literal::Entry> Literal::entries() const {
    if (const auto* table = std::get_if<Entries>(&value_)) return **table;
    return {};
}

std::span<const Literal::Entry> Literal::elements() const {
    const auto first = indexOf(1);
    if (!first) return {};
    const auto from = entries().subspan(*first);
    std::size_t count = 1;
    while (count < from.size() && from[count].key == Literal(count + 1)) ++count;
    return from.first(count);
}

std::string Literal::describe() const {
    switch (kind()) {
    case Kind::Nil: return "nothing";
    case Kind::Boolean: return boolean() ? "true" : "false";
    case Kind::Number:
        return isInteger() ? fmt::format("the number {}", integer()) : fmt::format("the number {}", number());
    case Kind::Text:
        return fmt::format("the text \"{}\"", unicode::firstCharacters(text(), describedCharacters));
    case Kind::Table: break;
    }
    return "a table";
}

void Literal::failExpecting(std::string_view wanted) const {
    fail("expected {}, found {}", wanted, describe());
}

bool Literal::operator==(const Literal& other) const {
    return value_ == other.value_ ||
           (isTable() && other.isTable() && std::ranges::equal(entries(), other.entries()));
}

std::size_t Literal::Hash::operator()(const Literal& value) const {
    if (!value.isTable()) return std::hash<decltype(value_)>{}(value.value_);
    constexpr std::size_t oddMultiplier = 0x100000001b3;
    std::size_t hash = 0;
    for (const Entry& entry : value.entries())
        hash = ((hash ^ (*this)(entry.key)) * oddMultiplier ^ (*this)(entry.value)) * oddMultiplier;
    return hash;
}

} // namespace jade
