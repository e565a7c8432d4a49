#pragma once

#include <string>

namespace jade {

/// The requests and replies of the boss handbook.
class IllustratedMsg {
public:
    /// Starts to listen, for the whole run.
    static void init();
    static void C_BosstujianInfo(int tab);
    static void C_bosstujianUp(const std::string& tujianId);
    static void C_bosstujianToMap(const std::string& tujianId);
};

} // namespace jade
