/*
 * Keeps the last red packet data in an optional and passes on limits from the Define tables. An
 * empty optional means that nothing has been received since the last clear, which differs from a
 * reply with no records.
 */
#include "module/guild/guildInfo/GuildInfoProxy.h"

#include "utils/DefineTables.h"

#include <algorithm>

namespace jade {

void GuildInfoProxy::setRedBagData(int recvLeft, int sendLeft, std::vector<GuildRedBagRecord> list) {
    // Sorts by falling stamp and keeps equal ones in order: stamps 5, 9, 5 become 9, then the
    // first 5, then the second.
    std::ranges::stable_sort(list, std::greater{}, &GuildRedBagRecord::stamp);
    instance().redBagData_ = RedBagData{recvLeft, sendLeft, std::move(list)};
}

void GuildInfoProxy::clearRedBagData() {
    instance().redBagData_.reset();
}

const GuildInfoProxy::RedBagData* GuildInfoProxy::getRedBagData() {
    const auto& data = instance().redBagData_;
    // The pointer leads into the stored data, which the next set or clear replaces, so callers
    // should fetch it anew and not keep it.
    return data ? &*data : nullptr;
}

std::size_t GuildInfoProxy::getRecordDataLen() {
    const RedBagData* data = getRedBagData();
    return data ? data->recordData.size() : 0;
}

std::vector<int> GuildInfoProxy::getRedBagPrices() {
    return Define::guildRedPrice();
}

std::vector<int> GuildInfoProxy::getRedBagCnt() {
    return Define::guildRedCnt();
}

int GuildInfoProxy::getGuildInfoMaxEditor() {
    return Define::guildNoticeCap();
}

} // namespace jade
