/*
 * Binds the command line's options to the fields, which must outlive the parse. Values outside the
 * limits fail while parsing; options left out keep the fields' defaults.
 */
#include "practice/Options.h"

#include <CLI/CLI.hpp>

namespace jade::practice {

void Options::addTo(CLI::App& app) {
    const CLI::Range lags(0, longestLag);
    app.add_option("--delay", delay, "Make each round trip take this long")->type_name("MS")->check(lags);
    app.add_option("--jitter", jitter, "Add up to this much by chance")->type_name("MS")->check(lags);
    app.add_option("--crowd", crowd, "Have this many figures stroll on each map")
        ->type_name("N")
        ->check(CLI::Range(0, largestCrowd));
}

} // namespace jade::practice
