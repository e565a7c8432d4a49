#include "module/SecretAreaDespoil/SecretAreaModel.h"

#include "utils/CoreTables.h"

namespace jade {

void SecretAreaModel::setMonsterInfo(const MonsterInfo& info) {
    instance().monsters_ = info;
    EventManager::Notify(events::secretAreaUpdate);
}

std::string SecretAreaModel::getInfoDec() {
    const auto row = excel::Lang2.findOrLog("SecretAreaTrace");
    return row ? row->val : std::string();
}

} // namespace jade
