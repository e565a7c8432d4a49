/*
 * Builds, orders, searches, compares and hashes the values of the table notation. A table is a
 * block of entries sorted by `keyLess`, without nil values or repeated keys, and every look-up
 * relies on that order. `list` and `table` both end in `tableMovingFrom`, which keeps input that
 * is already in order and otherwise sorts small ranked places instead of the entries. Copies share
 * the block, so nothing may write to it once it is filled. Reading a value as the wrong kind ends
 * in `failExpecting`, while looking up a key in something that is no table gives nil.
 */
#include "utils/Literal.h"

#include "engine/core/Failure.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <ranges>

namespace jade {
namespace {

// What a look-up without a result refers to. Being `constinit`, it is ready before any dynamic
// initialiser runs.
constinit const Literal nil;

// The first double too large for a 64-bit integer. Its negative still fits.
constexpr double firstBeyondIntegers = 0x1p63;
constexpr std::size_t describedCharacters = 40;

/// The first eight bytes of a text as a number that orders as they do, the missing ones as zeros.
std::uint64_t leadingBytes(std::string_view text) {
    const auto load = [&text]<class Word>(Word, std::size_t at) {
        Word word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        // The first byte has to be the most significant one for numbers to order as texts do, so
        // little-endian loads are reversed.
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (sizeof word == 8)
                word = __builtin_bswap64(word);
            else
                word = __builtin_bswap32(word);
        }
        return std::uint64_t{word};
    };
    const auto byte = [&text](std::size_t at) {
        return std::uint64_t{static_cast<unsigned char>(text[at])} << (56 - 8 * at);
    };
    // Shorter texts are read in two loads that may overlap.
    const std::size_t size = text.size();
    if (size >= 8) return load(std::uint64_t(), 0);
    // For "abcde" the first load fills the top four bytes with "abcd". The second reads "bcde" and
    // shifts it by 24 bits, so b, c and d fall on their own copies and the OR leaves them
    // unchanged.
    if (size >= 4)
        return load(std::uint32_t(), 0) << 32 | load(std::uint32_t(), size - 4) << (8 * (8 - size));
    // Covers one to three bytes without a loop: the places are 0, 0, 0 for one byte, 0, 1, 1 for
    // two and 0, 1, 2 for three.
    if (size >= 1) return byte(0) | byte(size / 2) | byte(size - 1);
    return 0;
}

/// Where an entry of a table being made goes.
struct Place {
    std::uint64_t rank; ///< Orders as the key does. Two different keys may have one rank.
    Literal::Entry* entry;
};

/// Ranks the entries. Keys often share a beginning ("Model/..."), so the bytes that follow it rank texts.
void rankKeys(std::span<Literal::Entry> entries, std::span<Place> places) {
    // The entries must not be empty, since the first key serves as the initial shared beginning.
    // `tableMovingFrom` sees to that, as an empty table counts as ordered.
    const auto keyOf = [](const Literal::Entry& entry) -> const Literal& { return entry.key; };
    const auto ranked = [&](auto rankOf) {
        std::ranges::transform(entries, places.begin(), [&](Literal::Entry& entry) {
            return Place{rankOf(entry.key), &entry};
        });
    };
    if (std::ranges::all_of(entries, &Literal::isText, keyOf)) {
        // Shrinks to what all keys begin with. "Model/Cat" and "Model/Car" share "Model/Ca" and
        // are ranked by "t" and "r". It is a view into the first key, so no key may be moved
        // before the ranking is done.
        std::string_view shared = entries.front().key.text();
        for (const Literal::Entry& entry : entries)
            if (const std::string_view text = entry.key.text(); !text.starts_with(shared))
                shared = shared.substr(
                    0, static_cast<std::size_t>(std::ranges::mismatch(shared, text).in1 - shared.begin()));
        ranked([start = shared.size()](const Literal& key) {
            return leadingBytes(std::string_view(key.text()).substr(start));
        });
    } else if (std::ranges::all_of(entries, &Literal::isInteger, keyOf)) {
        // Flipping the sign bit makes unsigned order match signed order: the smallest integer
        // becomes 0, and -1 comes right below 0.
        ranked([](const Literal& key) {
            return static_cast<std::uint64_t>(key.integer()) ^ (std::uint64_t{1} << 63);
        });
    } else {
        // With mixed or fractional keys all ranks tie, which leaves the whole order to `keyLess`.
        ranked([](const Literal&) { return std::uint64_t{0}; });
    }
}

/// Orders texts by their bytes, as `<` does, but settles most pairs without a call.
bool textLess(std::string_view a, std::string_view b) {
    const std::uint64_t aLeading = leadingBytes(a);
    const std::uint64_t bLeading = leadingBytes(b);
    // Equal leading bytes prove nothing: the texts may differ later, or one may end where the
    // other has a zero byte.
    return aLeading != bLeading ? aLeading < bLeading : a < b;
}

} // namespace

Literal::Literal(double value) : value_(value) {
    ensure(std::isfinite(value), "{} cannot be written in a table", value);
    // The range check comes before the cast, which is undefined for a double that does not fit.
    // 2.5 stays a double, and -0.0 becomes the integer 0.
    if (value == std::trunc(value) && value >= -firstBeyondIntegers && value < firstBeyondIntegers)
        value_ = static_cast<std::int64_t>(value);
}

// A strict order over numbers and texts. Any other kind of key reaches `number` and throws there,
// unless the other key is a text.
bool Literal::keyLess(const Literal& a, const Literal& b) {
    const auto* aText = std::get_if<std::string>(&a.value_);
    const auto* bText = std::get_if<std::string>(&b.value_);
    if (aText && bText) return textLess(*aText, *bText);
    const auto* aInteger = std::get_if<std::int64_t>(&a.value_);
    const auto* bInteger = std::get_if<std::int64_t>(&b.value_);
    // Integers are compared as integers, because large neighbours can round to the same double.
    if (aInteger && bInteger) return *aInteger < *bInteger;
    // With just one text in the pair, `a` comes first exactly when `b` is the text.
    if (aText || bText) return bText;
    // The largest integers round up to the smallest number that is no integer.
    if (a.number() == b.number()) return aInteger;
    return a.number() < b.number();
}

Literal Literal::table(std::vector<Entry> entries) {
    return tableMovingFrom(entries);
}

Literal Literal::tableMovingFrom(std::span<Entry> entries) {
    // All keys are checked before anything is moved, so a bad key leaves the caller's entries
    // whole.
    for (const Entry& entry : entries)
        if (!entry.key.isText() && !entry.key.isNumber())
            entry.key.failExpecting("a number or a text as a key");

    Literal result;
    Entries& table = result.value_.emplace<Entries>();
    const auto moveIn = [&table](std::size_t count, auto&& kept) {
        // Without a block, two empty tables hold the same null pointer and compare equal at once.
        if (count == 0) return;
        auto block = std::make_shared_for_overwrite<Entry[]>(count);
        // Each place holds a nil key and value, which need no destroying.
        Entry* to = block.get();
        for (Entry& entry : kept) std::construct_at(to++, std::move(entry));
        table = {std::move(block), count};
    };
    const auto holds = [](const Entry& entry) { return !entry.value.isNil(); };

    // Equal neighbours count as out of order too, so the short way below is taken only when no key
    // repeats.
    const auto outOfOrder = [](const Entry& a, const Entry& b) { return !keyLess(a.key, b.key); };
    if (std::ranges::adjacent_find(entries, outOfOrder) == entries.end()) {
        // The block needs its size up front, so the entries that hold a value are counted before
        // they are moved.
        moveIn(static_cast<std::size_t>(std::ranges::count_if(entries, holds)),
               entries | std::views::filter(holds));
        return result;
    }

    // Sorting places moves each entry once. Their addresses keep equal keys in the order given. Most tables
    // are small enough for the places to stay on the stack.
    constexpr std::size_t fewEntries = 32;
    std::array<Place, fewEntries> few;
    std::vector<Place> many;
    if (entries.size() > fewEntries) many.resize(entries.size());
    const std::span<Place> order = many.empty() ? std::span(few).first(entries.size()) : std::span(many);
    rankKeys(entries, order);
    std::ranges::sort(order, [](const Place& a, const Place& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        // For equal ranks the keys decide, and for equal keys the lower address comes first. That
        // makes an unstable sort keep the given order.
        return a.entry < b.entry ? !keyLess(b.entry->key, a.entry->key) : keyLess(a.entry->key, b.entry->key);
    });

    // Of a run of equal keys the last holds, unless its value is nil.
    std::size_t kept = 0;
    // Given a = 1, a = 2, the second stays; given a = 1, a = nil, the key vanishes, as the nil is
    // the last of its run. `kept` never passes `i`, so the places still to be read are not
    // overwritten.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const bool last = i + 1 == order.size() || order[i].rank != order[i + 1].rank ||
                          keyLess(order[i].entry->key, order[i + 1].entry->key);
        if (last && holds(*order[i].entry)) order[kept++] = order[i];
    }
    // Entries are moved only now, since the comparisons above still needed their keys.
    moveIn(kept, order.first(kept) |
                     std::views::transform([](const Place& place) -> Entry& { return *place.entry; }));
    return result;
}

Literal Literal::list(std::vector<Literal> elements) {
    std::vector<Entry> entries;
    entries.reserve(elements.size());
    // A nil element uses up its number: x, nil, z gives the keys 1 and 3, and `elements` then
    // stops after x.
    for (Literal& element : elements) entries.push_back({entries.size() + 1, std::move(element)});
    return table(std::move(entries));
}

Literal::Kind Literal::kind() const {
    // Indexed by the variant's alternative, so it must follow the order in which `value_` lists
    // them. Both integer and double are numbers.
    static constexpr Kind ofAlternative[] = {Kind::Nil,    Kind::Boolean, Kind::Number,
                                             Kind::Number, Kind::Text,    Kind::Table};
    return ofAlternative[value_.index()];
}

bool Literal::boolean() const {
    if (const auto* value = std::get_if<bool>(&value_)) return *value;
    failExpecting("true or false");
}

double Literal::number() const {
    // Integers beyond 2 to the 53rd may be rounded here. `integer` gives them exactly.
    if (const auto* value = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*value);
    if (const auto* value = std::get_if<double>(&value_)) return *value;
    failExpecting("a number");
}

std::int64_t Literal::integer() const {
    // Whole doubles in range became integers on construction, so a stored double is refused, not
    // truncated.
    if (const auto* value = std::get_if<std::int64_t>(&value_)) return *value;
    failExpecting("a whole number");
}

const std::string& Literal::text() const {
    if (const auto* value = std::get_if<std::string>(&value_)) return *value;
    failExpecting("a text");
}

const Literal& Literal::operator[](std::string_view key) const {
    // The result refers into the shared block, or to `nil`, and must not outlive the last table
    // that shares the block.
    const auto index = indexOf(key);
    return index ? entries()[*index].value : nil;
}

const Literal& Literal::operator[](std::int64_t key) const {
    const auto index = indexOf(key);
    return index ? entries()[*index].value : nil;
}

std::optional<std::size_t> Literal::indexOf(std::string_view key) const {
    const auto all = entries();
    // Skips all numbers, then the texts below `key`, without building a `Literal` and its string.
    // Whatever it stops at is a text, so `text` cannot throw below.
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
    if (const auto* table = std::get_if<Entries>(&value_)) return {table->block.get(), table->size};
    return {};
}

std::span<const Literal::Entry> Literal::elements() const {
    const auto first = indexOf(1);
    if (!first) return {};
    const auto from = entries().subspan(*first);
    // Keys 1, 2, 3, 5 give a count of 3: the entry at index 3 would need the key 4.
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
    // Tables that share a block match by pointer. Others are compared entry by entry, down through
    // nested tables, which works because equal tables have the same order.
    return value_ == other.value_ ||
           (isTable() && other.isTable() && std::ranges::equal(entries(), other.entries()));
}

std::size_t Literal::Hash::operator()(const Literal& value) const {
    if (!value.isTable())
        return std::visit(
            [&value]<class Alternative>(const Alternative& alternative) {
                // Never reached for a table, but `visit` needs a result for each alternative.
                if constexpr (std::same_as<Alternative, Entries>)
                    return std::size_t(0);
                else
                    return std::hash<Alternative>{}(alternative) + value.value_.index();
            },
            value.value_);
    constexpr std::size_t oddMultiplier = 0x100000001b3;
    std::size_t hash = 0;
    // Hashes keys and values in key order, so equal tables get equal hashes however they were
    // built. An empty table gives 0.
    for (const Entry& entry : value.entries())
        hash = ((hash ^ (*this)(entry.key)) * oddMultiplier ^ (*this)(entry.value)) * oddMultiplier;
    return hash;
}

} // namespace jade
