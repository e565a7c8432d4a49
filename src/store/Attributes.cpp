/*
 * Reads attribute columns from table rows and turns them into display lines. PROPERTY drives both
 * directions: readFields asks the reader for its names one by one, and excelAttrToStr walks it in
 * the same order, so the order of that table is the order on screen. The presence bits that add
 * sets decide later which columns may produce a line.
 */
#include "store/Attributes.h"

#include "utils/Row.h"
#include "utils/Text.h"

#include <algorithm>

namespace jade {

std::string Property::text(std::int64_t value) const {
    return ratio() ? numberText(static_cast<double>(value) / 100) + "%" : numberText(value);
}

std::string Property::textIn(const AttrBlock& block) const {
    // Positions count from 1, so a position used as an index names the next entry: wufangMin, at
    // 4, finds wufangMax at index 4.
    const Property* upper = depend();
    return upper ? text(of(block)) + "-" + text(upper->of(block)) : text(of(block));
}

const Property* findProperty(std::string_view name) {
    const auto found = std::ranges::find(PROPERTY, name, &Property::name);
    return found == PROPERTY.end() ? nullptr : &*found;
}

const Property& attackProperty(Job job) {
    // Without this mapping JOB_ANY would match the first entry, maxHp, and a job that PROPERTY
    // lacks would dereference the end.
    const Job known = job == JOB_MASTER || job == JOB_TAOIST ? job : JOB_WARRIOR;
    return *std::ranges::find(PROPERTY, known, &Property::job);
}

void AttrRow::add(const Property& property, std::int64_t value) {
    this->*property.member += value;
    present_.set(bitOf(property));
}

void AttrRow::readFields(RowReader& reader) {
    for (const Property& property : PROPERTY) {
        // As narrow as on the wire, so that no sum of rows can overflow.
        std::optional<std::int32_t> value;
        reader.field(property.name, value);
        if (value) add(property, *value);
    }
    reader.field("harm", harm);
}

AttrLines attr::excelAttrToStr(const AttrRow& excelAttr) {
    AttrLines lines;
    for (const Property& property : PROPERTY) {
        // With 10 and 20 the lower half writes "10-20"; the upper half then finds its own name on
        // the last line and is skipped. This works only while the halves are neighbours.
        const bool isListed = !lines.empty() && lines.back().name == property.fullName;
        if (isListed || !excelAttr.has(property)) continue;
        const Property* upper = property.depend();
        if (property.of(excelAttr) != 0 || (upper && upper->of(excelAttr) != 0))
            lines.push_back({std::string(property.fullName), property.textIn(excelAttr)});
    }
    return lines;
}

} // namespace jade
