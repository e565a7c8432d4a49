/*
 * Writes messages bit by bit from the wire descriptions, choosing each value so that a handler is
 * likely to accept it or, in a wild message, to stumble over it. The constructor first sorts the
 * keys of the shipped tables into text and number keys. make then walks the fields, going down
 * into records, and asks number, text or record for each value. Those look up the table that a
 * field's name points to, and fall back on other keys or small made-up values. The writer, the
 * message's name and its wildness are shared state that make sets anew for each message.
 */
#include "RandomMessages.h"

#include "harness/TickFeed.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

using Kind = wire::FieldInfo::Kind;

const std::vector<std::string> awkwardTexts{
    "",
    " ",
    "甲",
    "player",
    "6955f140000000000000000a",
    "0",
    "-1",
    "1e999",
    "%s%s%d%n",
    "{}",
    "{{{",
    "{1,{2}},x=",
    "a,b,c",
    "../../etc/passwd",
    "\xff\xfe\xe7\x8e",
    "<color=#ff0000>",
    "</color></color>",
    "一\n二\n三",
    "#01#99",
    std::string(3000, 'W'),
};

/// The tables whose keys a text field is likely to hold, by a word in its name or its message's.
constexpr std::pair<std::string_view, std::string_view> likelyTables[] = {
    {"task", "Task"},       {"npc", "Npc"},
    {"monster", "Monster"}, {"boss", "Monster"},
    {"tip", "Lang"},        {"equip", "equip/equipItem"},
    {"item", "Item"},       {"bag", "equip/equipItem"},
    {"id", "Item"},         {"Id", "Item"},
};

/// Words of field names that do not name their table.
constexpr std::pair<std::string_view, std::string_view> tablesByWord[] = {
    {"boss", "Monster"}, {"monster", "Monster"},   {"map", "Scene"},   {"scene", "Scene"},
    {"item", "Item"},    {"shopBanItem", "Item"},  {"npc", "Npc"},     {"task", "Task"},
    {"title", "Title"},  {"wing", "Wing"},         {"fuben", "Fuben"}, {"tujian", "Bosstujian"},
    {"act", "Activity"}, {"chenghao", "Chenghao"}, {"vip", "Vip"},     {"buff", "Buff"},
};

/// "bossConfigId" is "boss"; "itemId" is "item"; "taskTypeId" is "taskType".
std::string_view stemOf(std::string_view name) {
    // The longer suffixes stand before the "Id" they end in. Otherwise "bossConfigId" would give
    // "bossConfig". A name that is nothing but "Id" has no stem, as something must be left over.
    for (const std::string_view suffix : {"ConfigId", "ConfigID", "CfgId", "Id", "ID", "Key", "Cfg"})
        if (name.size() > suffix.size() && name.ends_with(suffix))
            return name.substr(0, name.size() - suffix.size());
    return {};
}

} // namespace

RandomMessages::RandomMessages(Campaign& campaign) : campaign_(campaign) {
    for (const std::string& table : TableStore::shippedNames()) {
        std::vector<std::int64_t> numbers;
        const Literal rows = TableStore::literal(table);
        for (const Literal::Entry& entry : rows.entries())
            entry.key.isText() ? textKeys_[table].push_back(entry.key.text())
                               : numbers.push_back(entry.key.integer());
        if (textKeys_.contains(table)) tablesWithTextKeys_.push_back(table);
        if (!numbers.empty()) {
            // The copy has to come before the move, which empties numbers. The map serves fields
            // whose table is known. The list of lists lets number pick a table first and then a
            // key, so that a long table does not crowd out a short one. Tables without number keys
            // enter neither, as anyOf needs a list with something in it.
            numberKeysOf_[table] = numbers;
            numberKeys_.push_back(std::move(numbers));
        }
    }
}

ByteBuffer RandomMessages::make(const wire::MessageInfo& message) {
    out_.clear();
    out_.writeBit(wire::messageIdBits, message.id);
    // The name and the wildness must be set before writeFields, since the value makers read them.
    messageName_ = message.name;
    isWild_ = campaign_.oneIn(2);
    writeFields(message.fields, 0);
    return out_.bytes();
}

void RandomMessages::writeFields(std::span<const wire::FieldInfo> fields, int depth) {
    for (const wire::FieldInfo& field : fields) {
        std::int64_t count = 1;
        if (field.isList()) {
            // Only a list directly in the message can be long. With a list of up to 4 inside each
            // of 300 records there are at most 1200 inner elements, where 300 inside 300 would
            // make 90000.
            const bool isLong = depth == 0 && campaign_.oneIn(40);
            count = campaign_.random.between(0, std::min(field.maxCount(), isLong ? 300 : 4));
            // The count goes out before the elements, and only for lists. A single field is
            // written once without one.
            out_.writeBit(field.countBits, count);
        }
        for (; count > 0; --count) writeElement(field, depth + 1);
    }
}

void RandomMessages::writeElement(const wire::FieldInfo& field, int depth) {
    switch (field.kind) {
    case Kind::Unsigned: return out_.writeBit(field.bits, number(field));
    case Kind::Signed: return out_.writeSbit(field.bits, number(field));
    case Kind::Text: return out_.writeChar(text(field));
    case Kind::Raw: return out_.writeSpchar(record());
    case Kind::Record: return writeFields(field.fields, depth);
    }
}

std::int64_t RandomMessages::number(const wire::FieldInfo& field) {
    Random& random = campaign_.random;
    if (isWild_ && campaign_.oneIn(3))
        return campaign_.anyOf(
            std::array{field.least(), field.most(), random.between(field.least(), field.most())});
    if (const std::string* table = tableOf(field.name); table && !campaign_.oneIn(4)) {
        const auto keys = numberKeysOf_.find(*table);
        const std::int64_t key = keys == numberKeysOf_.end() ? 0 : campaign_.anyOf(keys->second);
        // A key that the field cannot hold is passed over, and an ordinary value is chosen below
        // instead.
        if (key >= field.least() && key <= field.most()) {
            ++tableValues_;
            return key;
        }
    }
    // One time in four this is a key of any table, otherwise a small number up to 3 or up to 130.
    // The clamp keeps it writable: a key of 1000 becomes 255 in a field whose most() is 255.
    const std::int64_t tame = campaign_.oneIn(4) ? campaign_.anyOf(campaign_.anyOf(numberKeys_))
                                                 : random.between(0, campaign_.oneIn(2) ? 3 : 130);
    return std::clamp(tame, field.least(), field.most());
}

std::string RandomMessages::text(const wire::FieldInfo& field) {
    if (isWild_ && campaign_.oneIn(3)) return campaign_.anyOf(awkwardTexts);
    if (const std::string* table = tableOf(field.name); table && !campaign_.oneIn(4)) {
        if (const auto keys = textKeys_.find(*table); keys != textKeys_.end()) {
            ++tableValues_;
            return campaign_.anyOf(keys->second);
        }
    }
    const std::string_view fieldName = field.name;
    for (const auto& [word, table] : likelyTables) {
        const auto keys = textKeys_.find(table);
        const bool fits = fieldName.find(word) != fieldName.npos || messageName_.starts_with(word);
        // The words are tried in order, and each that fits is taken three times in four. In a
        // message whose name starts with "task", the Task table thus comes before a table that the
        // field's own name suggests.
        if (fits && keys != textKeys_.end() && !campaign_.oneIn(4)) return campaign_.anyOf(keys->second);
    }
    // Half the time the text is a key of any table, otherwise one of four names, few enough to
    // come up again in later messages.
    return campaign_.oneIn(2) ? campaign_.anyOf(textKeys_.at(campaign_.anyOf(tablesWithTextKeys_)))
                              : fmt::format("名{}", campaign_.random.between(1, 4));
}

// Decides once for each field name and remembers the answer, found or not. The result points into
// a std::map, whose elements stay in place when others are added. Both memories keep only a view
// of the name, so its characters must outlive this object.
const std::string* RandomMessages::tableOf(std::string_view fieldName) {
    if (const auto known = keyedFields_.find(fieldName); known != keyedFields_.end()) return &known->second;
    if (unkeyedFields_.contains(fieldName)) return nullptr;
    const std::string_view stem = stemOf(fieldName);
    std::string table;
    for (const auto& [word, name] : tablesByWord)
        if (stem == word) table = name;
    if (table.empty() && !stem.empty()) {
        // A stem that is not in the list is tried as a table name with its first letter raised, so
        // "skillId" asks for "Skill".
        table = stem;
        table[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(table[0])));
    }
    const bool ships = textKeys_.contains(table) || numberKeysOf_.contains(table);
    if (!ships) {
        unkeyedFields_.insert(fieldName);
        return nullptr;
    }
    return &keyedFields_.emplace(fieldName, std::move(table)).first->second;
}

/// A sound record about one of a few objects, the hero among them; in a wild message, with some bytes
/// changed.
ByteBuffer RandomMessages::record() {
    Random& random = campaign_.random;
    const ObjId id = random.between(1, 6);
    const auto x = static_cast<double>(random.between(-400, 400)),
               z = static_cast<double>(random.between(-300, 300));
    // A record of each sort is built and one is then picked. at() throws if the Monster table has
    // no text keys.
    const std::array<aoi::Record, 5> records{
        humanAt(id, x, z), monsterAt(id, x, z, campaign_.anyOf(textKeys_.at("Monster"))), aoi::Del{id},
        aoi::State{id, aoi::StateBlock::at(x, z, Way::Left, ACTION_ATTACK)},
        aoi::SkillHit{random.between(1, 6), id, random.between(-500, 50), random.between(1, 15)}};
    ByteBuffer bytes = aoi::writeRecord(campaign_.anyOf(records));
    // Another byte is changed with an even chance each time, so half of the wild records stay
    // whole, a quarter get one change, and so on.
    while (isWild_ && campaign_.oneIn(2))
        bytes[static_cast<std::size_t>(random.between(0, std::ssize(bytes) - 1))] =
            static_cast<std::uint8_t>(random.next());
    return bytes;
}

} // namespace jade
