#include "utils/Row.h"

#include "utils/TableLiteral.h"

#include <utility>

namespace jade {
namespace {

/// A ListFrom0 has room for its gaps, so one far key from a server must not size it.
constexpr std::int64_t highestListKey = 4095;

/// A failure whose message begins with the path to the value: "[3].list[2].cnt: expected ...".
class PlacedFailure : public Failure {
public:
    using Failure::Failure;
};

std::string pathStep(const Literal& key) {
    if (key.isText() && TableLiteral::isName(key.text())) return '.' + key.text();
    return fmt::format("[{}]", TableLiteral::writeValue(key));
}

/// Takes the first name off "name, quality, class_".
std::string_view takeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    if (name.ends_with('_')) name.remove_suffix(1);
    return name;
}

} // namespace

RowReader::RowReader(const Literal& table, UnknownFields unknown)
    : table_(table), unknown_(unknown), taken_(table.entries().size()) {
    if (!table.isTable()) table.failExpecting("a table");
}

void RowReader::readEntry(const Literal::Entry& entry, const Target& target, UnknownFields unknown) {
    try {
        target.read(entry.value, target.address, unknown);
    } catch (const PlacedFailure& failure) {
        throw PlacedFailure(pathStep(entry.key) + failure.what());
    } catch (const std::exception& failure) {
        throw PlacedFailure(pathStep(entry.key) + ": " + failure.what());
    }
}

std::int64_t RowReader::integerWithin(const Literal& value, std::int64_t low, std::uint64_t high) {
    const std::int64_t number = value.integer();
    if (number < low || std::cmp_greater(number, high))
        value.failExpecting(fmt::format("a number from {} to {}", low, high));
    return number;
}

std::size_t RowReader::lengthFrom0() const {
    std::size_t length = 0;
    for (const auto& entry : table_.entries())
        if (entry.key.isInteger())
            length = static_cast<std::size_t>(integerWithin(entry.key, 0, highestListKey)) + 1;
    return length;
}

void RowReader::take(std::optional<std::size_t> index, const Target& target) {
    if (!index) return;
    taken_[*index] = true;
    readEntry(table_.entries()[*index], target, unknown_);
}

void RowReader::takeNamed(std::string_view names, std::initializer_list<Target> targets) {
    for (const Target& target : targets) take(table_.indexOf(takeName(names)), target);
}

void RowReader::finish() const {
    if (unknown_ == UnknownFields::Ignored) return;
    for (std::size_t index = 0; index < taken_.size(); ++index)
        if (!taken_[index])
            throw PlacedFailure(pathStep(table_.entries()[index].key) + ": nothing reads this field");
}

} // namespace jade
