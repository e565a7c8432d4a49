// The hero.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void buffQuery(const server::buffQuery&) {
    notBuiltYet("Handle.buffQuery");
}

void roleAttr(const server::roleAttr&) {
    notBuiltYet("Handle.roleAttr");
}

void roleAutoItemList(const server::roleAutoItemList&) {
    notBuiltYet("Handle.roleAutoItemList");
}

void roleBindGold(const server::roleBindGold&) {
    notBuiltYet("Handle.roleBindGold");
}

void roleBindMoney(const server::roleBindMoney&) {
    notBuiltYet("Handle.roleBindMoney");
}

void roleExamine(const server::roleExamine&) {
    notBuiltYet("Handle.roleExamine");
}

void roleGold(const server::roleGold&) {
    notBuiltYet("Handle.roleGold");
}

void roleLvExp(const server::roleLvExp&) {
    notBuiltYet("Handle.roleLvExp");
}

void roleMoney(const server::roleMoney&) {
    notBuiltYet("Handle.roleMoney");
}

void rolePick(const server::rolePick&) {
    notBuiltYet("Handle.rolePick");
}

void roleRename(const server::roleRename&) {
    notBuiltYet("Handle.roleRename");
}

} // namespace jade::Handle
