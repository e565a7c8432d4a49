/*
 * Lays a zone's overrides over the shipped tables and keeps them on disk between logins. `init`
 * compares the server's stamps with the cached index, merges the tables whose stamps still match
 * and asks for the others; `update` receives the rows asked for, merges them and stores them. Both
 * call `followZone` first, so that what was merged for another zone is gone before anything new is
 * laid on.
 */
#include "module/update/UpdateExcel.h"

#include "Config.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "store/SdkManager.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

#include <algorithm>

namespace jade {

namespace {

constexpr std::string_view indexName = "ExcelList";

using Stamps = std::map<std::string, std::int64_t, std::less<>>;

// The zone's id is a folder of its own, so two zones can override the same table without sharing a
// file.
std::string cacheFile(std::string_view name) {
    const Config& config = Config::instance();
    return fmt::format("{}excel/{}/{}{}", config.PATH_SERVER_STORAGE, SdkManager::instance().zoneid, name,
                       config.TABLE_CACHE_EXTENSION);
}

/// Nil when the file is missing or damaged.
Literal readCache(std::string_view name) {
    const std::string file = cacheFile(name);
    const auto text = FileUtils::read(file);
    try {
        return text ? TableLiteral::parseValue(*text, file) : Literal();
    } catch (const TableLiteral::SyntaxError& error) {
        Log::warning("[UpdateExcel] {}", error.what());
        return {};
    }
}

bool writeCache(std::string_view name, std::string_view entries) {
    // The entries come without the outer braces. These are added here so that `readCache` can
    // parse the file as one value.
    return FileUtils::create(cacheFile(name), fmt::format("{{\n{}\n}}\n", entries));
}

Stamps readIndex() {
    Stamps stamps;
    const Literal index = readCache(indexName);
    // An entry of the wrong type is skipped. Its table then counts as not cached and is asked for
    // again.
    for (const auto& [name, stamp] : index.entries())
        if (name.isText() && stamp.isInteger()) stamps.emplace(name.text(), stamp.integer());
    return stamps;
}

void writeIndex(const Stamps& stamps) {
    std::vector<std::string> lines;
    for (const auto& [name, stamp] : stamps) lines.push_back(fmt::format("['{}']={},", name, stamp));
    writeCache(indexName, fmt::to_string(fmt::join(lines, "\n")));
}

/// The name becomes part of a file's path, so only a shipped table's will do.
bool acceptName(std::string_view name, const std::vector<std::string>& shipped) {
    // The binary search needs the shipped names in ascending order.
    const bool known = std::ranges::binary_search(shipped, name);
    if (!known) Log::error("[UpdateExcel] the server overrides a table that does not exist: {}", name);
    return known;
}

} // namespace

void UpdateExcel::init(const server::marketActMgrCnfList& message) {
    instance().followZone();
    const Stamps cached = readIndex();
    const auto shipped = TableStore::shippedNames();
    for (const auto& [name, stamp] : message.list) {
        Log::info("[UpdateExcel] {} is at stamp {}", name, stamp);
        if (!acceptName(name, shipped)) continue;
        const auto found = cached.find(name);
        const bool isCurrent = found != cached.end() && found->second == stamp;
        // The cache is read only when the stamps match. A match is not enough by itself: if the
        // file is missing or its rows do not fit, the table is asked for as well.
        if (!isCurrent || !requireExcel(name)) Msg::marketActMgrCnfRecord(name);
    }
}

void UpdateExcel::update(std::string_view name, std::int64_t stamp, std::string_view cnf) {
    Log::info("[UpdateExcel] {} at stamp {}: {}", name, stamp, cnf);
    instance().followZone();
    if (!acceptName(name, TableStore::shippedNames())) return;
    TableStore::applyOverride(name, TableLiteral::parse(cnf, name));

    // The stamp comes last: it must never vouch for rows that were not stored.
    if (!writeCache(name, cnf)) return;
    Stamps stamps = readIndex();
    stamps[std::string(name)] = stamp;
    writeIndex(stamps);
}

bool UpdateExcel::requireExcel(std::string_view name) {
    const Literal rows = readCache(name);
    if (!rows.isTable()) return false;
    try {
        TableStore::applyOverride(name, rows);
        return true;
    } catch (const Failure& failure) {
        Log::warning("[UpdateExcel] the cached override does not fit: {}", failure.what());
        return false;
    }
}

void UpdateExcel::followZone() {
    const int zone = SdkManager::instance().zoneid;
    // `zone_` is empty before the first call and so differs from any zone, which makes the first
    // call reset the tables too. With 3 stored and 3 given, nothing is reset.
    if (std::exchange(zone_, zone) != zone) TableStore::resetAllToShipped();
}

} // namespace jade
