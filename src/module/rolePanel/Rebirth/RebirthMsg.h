#pragma once

namespace jade {

/// The requests and replies of samsara. It listens only once the samsara tab has been built.
class RebirthMsg {
public:
    static void init();
    static void C_Rebirth_Query();
    static void C_Rebirth_Up();
    static void C_Rebirth_Buy();
};

} // namespace jade
