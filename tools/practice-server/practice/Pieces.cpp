/*
 * Looks up the piece a request names, among the worn ones for type 1 and in the bag otherwise.
 * Changes stay in the piece until it is stored, which goes back to the side it came from.
 */
#include "practice/Pieces.h"

#include "practice/features/Bag.h"
#include "practice/features/Equipment.h"
#include "store/BagManager.h"

namespace jade::practice {

Piece Piece::find(Role& role, std::int64_t type, std::int64_t bodyId, std::int64_t posId,
                  std::int64_t index) {
    Piece piece;
    if (type == 1) {
        piece.worn = Equipment::at(role, static_cast<int>(bodyId), static_cast<int>(posId));
        require(piece.worn, "没有穿戴这件装备");
    } else {
        piece.stack = Bag::at(role, index);
    }
    // The row must be found before item() is called, since that dereferences the lookup unchecked.
    require(BagManager::getItemDataById(piece.id()) && piece.item().isEquip(), "这不是装备");
    return piece;
}

const ItemRow& Piece::item() const {
    return *BagManager::getItemDataById(id());
}

void Piece::store(Role& role) const {
    if (worn)
        Equipment::set(role, *worn);
    else
        Bag::update(role, *stack);
}

} // namespace jade::practice
