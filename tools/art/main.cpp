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
         warns of files that two recipes both make
       art show RECIPE PICTURE.png [FILTER [ZOOM]]
         draws a contact sheet; FILTER is 'PATH' or 'PATH PART', both regular expressions
)";

void build(Recipe recipe, const std::string& folder, const std::string& stamp) {
    FolderSink sink(folder);
    makeOutputs(recipe, sink);
    sink.finish(std::filesystem::absolute(stamp), recipe.filesRead());
}

void warnOfClashes(std::span<const std::string> stamps) {
    std::map<std::string, std::string> makers;
    for (const std::string& stamp : stamps) {
        std::ifstream list(stamp);
        const std::string recipe = std::filesystem::path(stamp).stem();
        for (std::string file; std::getline(list, file);)
            if (const auto [first, isNew] = makers.emplace(file, recipe); !isNew)
                fmt::print(stderr, "warning: both {} and {} make {}\n", first->second, recipe, file);
    }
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
        warnOfClashes(std::span(words).subspan(1));
    } else if (words.size() >= 3 && words.size() <= 5 && words[0] == "show") {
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
