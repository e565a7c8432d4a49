/*
 * Reads and replaces whole files, checks relative paths and makes temporary folders. A replacement
 * goes to a draft beside the file, is forced to disk and only then renamed over it. Reading
 * answers failure with nothing and replacing with an error code.
 */
#include "engine/io/Files.h"

#include "engine/core/Failure.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace jade::files {
namespace fs = std::filesystem;
namespace {

// Call it right after the failure, since later system calls may overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(int descriptor, std::string_view content) {
    while (!content.empty()) {
        // A write may take only a part: if 4 of 10 bytes go, the loop sends the other 6. One
        // interrupted by a signal is tried again.
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fdatasync(descriptor) == 0 ? std::error_code() : lastError();
}

} // namespace

bool staysInside(std::string_view path) {
    // The length is given because the second character is a NUL, where a plain literal would end.
    constexpr std::string_view forbidden{"\\\0", 2};
    if (path.starts_with('/') || path.find_first_of(forbidden) != path.npos) return false;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        // Names are compared whole: "a..b" passes, while "a/../b" is refused although it would end
        // up inside.
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return !path.empty();
}

std::optional<std::string> read(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank since its size was taken gives nothing; an empty one gives an empty
    // string.
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

std::error_code replace(const fs::path& file, std::string_view content, bool isPrivate) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) return error;

    // In the same folder, so that the rename stays on one file system; the process number keeps
    // the drafts of two processes apart.
    const fs::path draft = fmt::format("{}.{}.draft", file.string(), ::getpid());
    const int descriptor =
        ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, isPrivate ? 0600 : 0644);
    if (descriptor < 0) return lastError();
    error = writeToDisk(descriptor, content);
    if (::close(descriptor) != 0 && !error) error = lastError();
    if (!error) fs::rename(draft, file, error);
    if (error) ::unlink(draft.c_str());
    return error;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X's inside this string, so path_ is set after it.
    std::string name = fs::temp_directory_path() / "jadegate-XXXXXX";
    if (!::mkdtemp(name.data())) fail("cannot make a temporary folder: {}", lastError().message());
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace jade::files
