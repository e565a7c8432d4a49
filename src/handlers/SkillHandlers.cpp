// Skills and auto-hunt.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void skillCd(const server::skillCd&) {
    notBuiltYet("Handle.skillCd");
}

void skillHunt(const server::skillHunt&) {
    notBuiltYet("Handle.skillHunt");
}

void skillLearn(const server::skillLearn&) {
    notBuiltYet("Handle.skillLearn");
}

void skillQuery(const server::skillQuery&) {
    notBuiltYet("Handle.skillQuery");
}

void skillQuick(const server::skillQuick&) {
    notBuiltYet("Handle.skillQuick");
}

void skillSelectedTarget(const server::skillSelectedTarget&) {
    notBuiltYet("Handle.skillSelectedTarget");
}

} // namespace jade::Handle
