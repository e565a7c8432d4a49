// expand-rule RULE OUTPUT: makes a table file from a rule (Rule.h).

#include "Rule.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: expand-rule RULE OUTPUT");
    std::ifstream input(argv[1]);
    if (!input) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    // The whole table is made before the output is opened, so a mistake in the rule leaves an
    // existing file as it was.
    const std::string table = jade::rules::expand(std::string(std::istreambuf_iterator(input), {}), argv[1]);

    // A bare file name has an empty parent path; its absolute form has a real one.
    const auto path = std::filesystem::absolute(argv[2]);
    std::filesystem::create_directories(path.parent_path());
    // The flush makes late write errors show in the test.
    if (!(std::ofstream(path) << table << std::flush))
        throw std::runtime_error("cannot write " + path.string());
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
