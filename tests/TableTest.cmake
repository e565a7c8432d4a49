# cmake -DHEADER=... -DINCLUDE=... -DOUTPUT=... -P TableTest.cmake
# Writes the test that holds each table and constant declared in HEADER against its shipped file.
file(READ ${HEADER} text)
string(REGEX REPLACE "//[^\n]*" "" text "${text}")
string(REGEX MATCHALL "\nnamespace [A-Za-z0-9_:]+|constexpr[ \n]+(Table|Constant)<[^;{]*>[ \n]+[A-Za-z0-9_]+" found
                      "${text}")

set(checks "")
foreach(match IN LISTS found)
    if(match MATCHES "^\nnamespace (.*)")
        set(namespace ${CMAKE_MATCH_1})
    elseif(match MATCHES "([A-Za-z0-9_]+)$")
        string(APPEND checks "    EXPECT_NO_THROW(${namespace}::${CMAKE_MATCH_1}.checkShipped());\n")
    endif()
endforeach()

string(REGEX REPLACE "\\.h$" "" name ${INCLUDE})
string(MAKE_C_IDENTIFIER ${name} name)
file(WRITE ${OUTPUT} "#include \"${INCLUDE}\"
#include \"engine/core/Context.h\"

#include <gtest/gtest.h>

namespace jade {

TEST(ShippedTables, ${name}) {
    Context context;
${checks}}

} // namespace jade
")
