/*
 * Sends the filter and the page as one request.
 */
#include "module/DelegateSell/Market.h"

#include "wire/Msg.h"

namespace jade {

void MarketQuery::send() const {
    Msg::marketMarketInfo(itype, job, quality, page);
}

} // namespace jade
