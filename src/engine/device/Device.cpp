#include "engine/device/Device.h"

#include "engine/core/Failure.h"
#include "engine/io/Preferences.h"

#include <SDL_video.h>
#include <malloc.h>
#include <sodium/randombytes.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace jade {
namespace {

constexpr std::string_view deviceIdKey = "deviceId";

std::filesystem::path folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

} // namespace

std::filesystem::path Device::userDataFolder() {
    if (const auto shared = folderIn("XDG_DATA_HOME"); !shared.empty()) return shared / "jadegate";
    const auto home = folderIn("HOME");
    ensure(!home.empty(), "there is no home folder to keep data in; name a folder with --data-dir");
    return home / ".local/share/jadegate";
}

std::string Device::deviceId() {
    std::string id = Preferences::getString(deviceIdKey);
    if (id.empty()) {
        std::array<unsigned char, 16> bytes{};
        randombytes_buf(bytes.data(), bytes.size());
        id = fmt::format("{:02x}", fmt::join(bytes, ""));
        Preferences::setString(deviceIdKey, id);
    }
    return id;
}

void Device::keepAwake() {
    instance().isKeptAwake_ = true;
    SDL_DisableScreenSaver();
}

std::size_t Device::heapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

void Device::keepLargeBlocksApart() {
    // A picture's pixels, its upload and the file it came from get pages of their own, which go back to the
    // system when they are freed. In the heap they would leave holes between the smaller blocks that were
    // made meanwhile: a map drawn in pieces left some 10 MB of them. The allocator would otherwise raise this
    // bound as it goes, and keep what a thread that decoded pictures freed in that thread's heap.
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

void Device::trimHeap() {
    malloc_trim(0);
}

} // namespace jade
