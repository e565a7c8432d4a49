/*
 * Packs named byte strings into a zip archive and unpacks them again through libzip, without
 * touching the disk. pack adds its entries to an archive over an empty source, closes it to write
 * it out and reads the bytes back from that source. unpack gives either all entries or nothing.
 * Smart pointers free libzip's objects on early exits, so wherever the library takes one over, the
 * code must release it or keep an extra reference.
 */
#include "engine/io/Zip.h"

#include "engine/core/Failure.h"

#include <zip.h>

#include <memory>

namespace jade::Zip {

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The bytes are not copied, and the 0 leaves their ownership with the caller, so they must outlive
// the source and any archive over it.
Source sourceOver(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    ensure(source, "out of memory for a zip archive");
    return source;
}

Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (archive) zip_source_keep(source.get()); // The archive took over the caller's reference.
    return archive;
}

void add(zip_t* archive, const std::string& name, std::string_view bytes) {
    Source source = sourceOver(bytes);
    const auto added = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    ensure(added >= 0, "cannot pack {}: {}", name, zip_strerror(archive));
    // A successful add gives the source to the archive, and freeing it here too would free it
    // twice. After a failure it is still ours, so the release follows the check.
    static_cast<void>(source.release());

    const auto index = static_cast<zip_uint64_t>(added);
    // Noon, 1 January 2000, on the local calendar: the format stores no time zone.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    // The fixed date keeps the present time out of the archive, so equal entries pack to equal
    // bytes.
    zip_file_set_mtime(archive, index, std::mktime(&date), 0);
    const bool compressedAlready = name.ends_with(".png");
    zip_set_file_compression(archive, index, compressedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 6);
}

std::string contentOf(zip_source_t* source) {
    zip_stat_t stat;
    ensure(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0,
           "cannot read back an archive");
    std::string bytes(stat.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

std::optional<std::string> readEntry(zip_t* archive, const zip_stat_t& stat) {
    const File file(zip_fopen_index(archive, stat.index, 0), zip_fclose);
    if (!file) return {};
    std::string bytes(stat.size, '\0');
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return {};
    // The checksum is compared only by the read that meets the end.
    char beyond = 0;
    // 0 is the end with a matching checksum; 1 means the entry is longer than stated, and -1 that
    // the read failed.
    if (zip_fread(file.get(), &beyond, 1) != 0) return {};
    return bytes;
}

} // namespace

std::string pack(const Entries& entries) {
    ensure(!entries.empty(), "a zip archive needs an entry");
    const Source target = sourceOver({});
    Archive archive = open(target, ZIP_TRUNCATE);
    ensure(archive, "cannot start a zip archive");
    for (const auto& [name, bytes] : entries) add(archive.get(), name, bytes);
    if (zip_close(archive.get()) != 0) fail("cannot write a zip archive: {}", zip_strerror(archive.get()));
    // zip_close frees the archive only when it succeeds. After a failure the pointer still owns
    // it, for the message and then for zip_discard.
    static_cast<void>(archive.release());
    return contentOf(target.get());
}

std::optional<Entries> unpack(std::string_view bytes) {
    if (bytes.empty()) return {};
    const Archive archive = open(sourceOver(bytes), ZIP_RDONLY);
    if (!archive) return {};

    Entries entries;
    std::size_t room = maxUnpackedSize;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        // The stated size is checked before memory is set aside for it. After an entry of 200 MiB,
        // 56 MiB of room remain, so one of 100 MiB ends the unpacking.
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || stat.size > room) return {};
        room -= stat.size;
        auto content = readEntry(archive.get(), stat);
        if (!content) return {};
        entries.insert_or_assign(stat.name, std::move(*content));
    }
    return entries;
}

} // namespace jade::Zip
