// Wheels and the mystery shop.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void luckyTurnTableActInfo(const server::luckyTurnTableActInfo&) {
    notBuiltYet("Handle.luckyTurnTableActInfo");
}

void luckyTurnTableTurn(const server::luckyTurnTableTurn&) {
    notBuiltYet("Handle.luckyTurnTableTurn");
}

void mysteryShopInfo(const server::mysteryShopInfo&) {
    notBuiltYet("Handle.mysteryShopInfo");
}

void mysteryTurnTableActInfo(const server::mysteryTurnTableActInfo&) {
    notBuiltYet("Handle.mysteryTurnTableActInfo");
}

void mysteryTurnTableTurn(const server::mysteryTurnTableTurn&) {
    notBuiltYet("Handle.mysteryTurnTableTurn");
}

} // namespace jade::Handle
