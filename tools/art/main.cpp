/*
 * Turns the command line into one of three jobs on art recipes and gives its outcome as the exit
 * status. Building and showing both run makeOutputs over a recipe and differ in what receives the
 * outputs, a folder or a contact sheet. Comparing stamps reads no recipe. The status is 1 for a
 * clash or an exception, and 2 when the words fit none of the forms.
 */
#include "art/ContactSheet.h"
#include "art/FolderSink.h"
#include "art/Recipe.h"

#include <fmt/core.h>
#include <fstream>
#include <span>

namespace {

using namespace jade::art;

constexpr auto usage = R"(usage: art build RECIPE FOLDER STAMP
         makes the recipe's outputs in FOLDER and lists them in STAMP
       art clashes STAMP...
         fails, naming them, when two recipes make the same file
       art show RECIPE PICTURE.png [FILTER [ZOOM]]
         draws a contact sheet; FILTER is 'PATH' or 'PATH PART', both regular expressions
)";

void build(Recipe recipe, const std::string& folder, const std::string& stamp) {
    FolderSink sink(folder);
    makeOutputs(recipe, sink);
    // This comes after makeOutputs, so the list of files read is taken once the outputs have been
    // made.
    sink.finish(std::filesystem::absolute(stamp), recipe.filesRead());
}

int refuseClashes(std::span<const std::string> stamps) {
    const std::vector<std::filesystem::path> paths(stamps.begin(), stamps.end());
    const std::vector<std::string> clashes = clashesBetween(paths);
    for (const std::string& clash : clashes) fmt::print(stderr, "error: {}\n", clash);
    return clashes.empty() ? 0 : 1;
}

void show(Recipe recipe, const std::string& picture, const std::string& filter, double zoom) {
    ContactSheet sheet(filter);
    makeOutputs(recipe, sheet);
    writePng(sheet.render(zoom), picture);
}

} // namespace

int main(int count, char** values) try {
    const std::vector<std::string> words(values + 1, values + count);
    if (words.size() == 4 && words[0] == "build") {
        build(Recipe(words[1]), words[2], words[3]);
    } else if (!words.empty() && words[0] == "clashes") {
        return refuseClashes(std::span(words).subspan(1));
    } else if (words.size() >= 3 && words.size() <= 5 && words[0] == "show") {
        // ZOOM is 1 when left out. Text that does not begin with a number makes std::stod throw,
        // and the handler below turns that into status 1.
        show(Recipe(words[1]), words[2], words.size() > 3 ? words[3] : "",
             words.size() > 4 ? std::stod(words[4]) : 1);
    } else {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
