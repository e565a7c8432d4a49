#pragma once

#include "engine/core/Context.h"
#include "engine/io/Json.h"

namespace jade {

/// Small texts by key that last from run to run, in one file of the data folder. Each change is saved at
/// once.
class Preferences : public Singleton<Preferences> {
public:
    Preferences();

    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setString(std::string_view key, std::string_view value);

private:
    Json values_;
};

} // namespace jade
