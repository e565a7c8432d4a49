/*
 * Turns the plans lying directly in PLANS into maps and tiles. One kit, read first from
 * lib/kit.xml, serves every plan; each plan is read, laid out and handed to a writer over one
 * shared sink. The sink is finished only after the last plan, so any exception skips that step and
 * exits with 1.
 */
#include "art/FolderSink.h"
#include "mapgen/ModuleWriter.h"

#include <fmt/core.h>

namespace {

using namespace jade;

constexpr auto usage = R"(usage: mapgen PLANS FOLDER STAMP
         makes the maps of PLANS/*.xml, and their tiles, in FOLDER and lists them in STAMP
)";

} // namespace

int main(int count, char** values) {
    if (count != 4) {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
    const std::filesystem::path plans = values[1], folder = values[2], stamp = values[3];
    // Kept outside the try block and updated for each entry, so that the handler can name the file
    // in hand.
    std::filesystem::path file = plans / "lib/kit.xml";
    try {
        const mapgen::Kit kit(file, folder);
        art::FolderSink sink(folder);
        mapgen::ModuleWriter writer(sink);
        for (const auto& entry : std::filesystem::directory_iterator(plans)) {
            file = entry.path();
            if (file.extension() != ".xml") continue;
            pugi::xml_document document;
            const auto plan = mapgen::Source::read(file, document);
            writer.write(plan, mapgen::Layout(plan, kit));
        }
        sink.finish(absolute(stamp), kit.filesRead());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", file.string(), error.what());
        return 1;
    }
}
