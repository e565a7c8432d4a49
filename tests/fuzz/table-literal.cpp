#include "utils/TableLiteral.h"

#include <cstdlib>

// Any text is either refused with a syntax error, or read as a table that survives being written and read
// again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jade;
    Literal table;
    try {
        table = TableLiteral::parseFile({reinterpret_cast<const char*>(data), size}, "input");
    } catch (const TableLiteral::SyntaxError&) {
        return 0;
    }
    if (TableLiteral::parse(TableLiteral::write(table)) != table) std::abort();
    TableLiteral::dump(table);
    return 0;
}
