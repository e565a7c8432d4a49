#include "engine/core/Failure.h"
#include "loading/VersionCheck.h"

#include <cstdlib>

using namespace jade;

/// Whatever is accepted names a plain file, and reads back the same once written.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    VersionCheck check;
    try {
        check = VersionCheck::parse({data, size});
    } catch (const Failure&) {
        return 0;
    }
    if (check.package.version.find('/') != std::string::npos) std::abort();
    if (VersionCheck::parse(check.text()) != check) std::abort();
    return 0;
}
