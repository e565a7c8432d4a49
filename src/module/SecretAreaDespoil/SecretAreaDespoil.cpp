#include "module/SecretAreaDespoil/SecretAreaDespoil.h"

#include "wire/Msg.h"

namespace jade {

void SecretAreaDespoil::init() {
    const auto row = excel::ActivityMgr.at("mjdb");
    fill(*row, fmt::to_string(row->level));
}

void SecretAreaDespoil::onEnterClick() {
    onHideEff();
    Msg::gemsnatchJoinIn();
}

} // namespace jade
