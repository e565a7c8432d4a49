/*
 * Reads any text as a loaded list and as a manifest, where a Failure from the manifest parser is a
 * valid answer and a broken promise about an accepted manifest aborts.
 */
#include "loading/Manifest.h"
#include "engine/core/Failure.h"
#include "loading/LoadedList.h"

#include <cstdlib>
#include <filesystem>

using namespace jade;

namespace {

// Normalising resolves the dots first: "a/../b" stays inside as /data/b, "../b" ends up as /b, and
// an absolute path replaces /data altogether. A missing record leaves nothing.
bool leavesItsFolder(const std::optional<FileRecord>& record) {
    return record &&
           !("/data" / std::filesystem::path(record->path)).lexically_normal().string().starts_with("/data/");
}

} // namespace

/// Whatever is accepted stays in the data folder, and reads back the same once written.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view text(data, size);
    // This stands outside the try, so the list parser may not throw on any text.
    LoadedList::parse(text);

    Manifest manifest;
    try {
        manifest = Manifest::parse(text);
    } catch (const Failure&) {
        return 0;
    }
    for (const auto& [key, row] : manifest.rows)
        if (leavesItsFolder(row.file) || leavesItsFolder(row.image)) std::abort();
    if (Manifest::parse(manifest.text()).rows != manifest.rows) std::abort();
    return 0;
}
