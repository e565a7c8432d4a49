// A feature's state of the same name as the test's own, in another file's anonymous namespace.

#include "practice/Role.h"

namespace jade::practice {
namespace {

struct Progress {
    std::string step = "elsewhere";
};

} // namespace

std::string& progressElsewhere(Role& role) {
    return role.state<Progress>().step;
}

} // namespace jade::practice
