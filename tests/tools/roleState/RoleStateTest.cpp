/*
 * Checks that a Role keeps state by type and not by type name, so two structs called Progress in
 * separate anonymous namespaces hold separate values.
 */
#include "practice/Role.h"

#include <gtest/gtest.h>

namespace jade::practice {

std::string& progressElsewhere(Role& role);

namespace {

struct Progress {
    int count = 7;
};

TEST(RoleState, StructsOfOneNameInTwoFeaturesStayApart) {
    Role role;
    role.state<Progress>().count = 8;
    EXPECT_EQ(progressElsewhere(role), "elsewhere");
    progressElsewhere(role) = "moved";
    EXPECT_EQ(role.state<Progress>().count, 8);
    EXPECT_EQ(progressElsewhere(role), "moved");
}

} // namespace
} // namespace jade::practice
