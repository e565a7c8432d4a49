// wiregen client|handlers|peer SCHEMA FOLDER: writes one library's share of the protocol code.

#include "Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace jade::wiregen {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty text and no error. Binary mode keeps the bytes as
// they are, so update compares exactly what it would write.
std::string contentsOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// Leaves a file alone that would not change, so that a new comment in the schema rebuilds nothing.
void update(const fs::path& file, const std::string& text) {
    if (contentsOf(file) == text) return;
    fs::create_directories(file.parent_path());
    // The flush brings out a failed write while the stream can still be tested.
    if (!(std::ofstream(file, std::ios::binary) << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

Protocol load(const fs::path& schema) {
    // Checked first because contentsOf would turn a missing schema into an empty text, which
    // parses as an empty protocol.
    if (!fs::is_regular_file(schema)) throw std::runtime_error("cannot read " + schema.string());
    try {
        return parseProtocol(contentsOf(schema));
    } catch (const std::runtime_error& error) {
        // The parser's message starts with the line, so this gives the form schema:12: expected
        // ':'.
        throw std::runtime_error(schema.string() + ":" + error.what());
    }
}

std::vector<Code> filesOf(std::string_view side, const Protocol& protocol) {
    if (side == "client") return clientFiles(protocol);
    if (side == "handlers") return handlerFiles(protocol);
    if (side == "peer") return peerFiles(protocol);
    throw std::runtime_error(fmt::format("unknown side '{}'", side));
}

} // namespace
} // namespace jade::wiregen

int main(int argc, char** argv) try {
    using namespace jade::wiregen;
    if (argc != 4) throw std::runtime_error("usage: wiregen client|handlers|peer SCHEMA FOLDER");
    // All files are built before the first is written, so an error in the schema or an unknown
    // side leaves the folder untouched.
    for (const Code& file : filesOf(argv[1], load(argv[2])))
        update(fs::path(argv[3]) / file.path(), file.text());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
