/*
 * Writes outputs below one folder and remembers their names, so that the next run can delete what
 * is no longer made. All outputs must be written before finish(), which compares them with the old
 * stamp and then replaces it. The stamps of several recipes together show which files are made by
 * more than one.
 */
#include "art/FolderSink.h"

#include "art/Value.h"

#include <fmt/core.h>
#include <fstream>
#include <map>

namespace jade::art {
namespace {

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    create_directories(file.parent_path());
    // The flush forces the bytes out before the stream is tested; an error while the temporary is
    // destroyed would go unnoticed.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw Error("cannot write " + file.string());
}

std::string escapedForMake(const std::filesystem::path& file) {
    std::string result;
    for (const char c : file.string()) result += c == ' ' ? "\\ " : std::string(1, c);
    return result;
}

} // namespace

void FolderSink::writeImage(const std::string& file, const Image& image) {
    writePng(image, claim(file));
}

void FolderSink::writeBytes(const std::string& file, const std::string& bytes) {
    writeFile(claim(file), bytes);
}

std::filesystem::path FolderSink::claim(const std::string& file) {
    // The name is recorded before anything is written, so a second output of that name throws and
    // leaves the first intact.
    if (!written_.insert(file).second) throw Error(file + " is made twice");
    create_directories((folder_ / file).parent_path());
    return folder_ / file;
}

void FolderSink::finish(const std::filesystem::path& stamp,
                        const std::vector<std::filesystem::path>& sources) const {
    // On a first run there is no stamp, so the loop reads nothing and removes nothing.
    std::ifstream previous(stamp);
    for (std::string file; std::getline(previous, file);) {
        // A file newer than the stamp has moved to another recipe, which has just made it.
        const auto path = folder_ / file;
        // exists() has to come before last_write_time(), which throws for a missing file.
        if (!written_.contains(file) && exists(path) && last_write_time(path) <= last_write_time(stamp))
            remove(path);
    }
    std::string list, rule = escapedForMake(stamp) + ":";
    for (const std::string& file : written_) list += file + "\n";
    for (const auto& source : sources) rule += " " + escapedForMake(source);
    writeFile(stamp.string() + ".d", rule + "\n");
    // The stamp goes last: its time must not be earlier than that of the outputs it lists, or the
    // next run would keep them as newer. If the depfile fails, the old list survives.
    writeFile(stamp, list);
}

std::vector<std::string> clashesBetween(std::span<const std::filesystem::path> stamps) {
    std::map<std::string, std::string> makers;
    std::vector<std::string> clashes;
    for (const std::filesystem::path& stamp : stamps) {
        std::ifstream list(stamp);
        // A stamp is named after its recipe with ".txt" added.
        const std::string recipe = stamp.stem().string();
        // emplace() keeps the first maker, so a file listed by three recipes gives two lines, both
        // naming the first.
        for (std::string file; std::getline(list, file);)
            if (const auto [first, isNew] = makers.emplace(file, recipe); !isNew)
                clashes.push_back(fmt::format("both {} and {} make {}", first->second, recipe, file));
    }
    return clashes;
}

} // namespace jade::art
