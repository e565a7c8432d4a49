// wire: turns messages into bytes and back, one line in and one line out. See docs/protocol.md.

#include "peer/Console.h"

#include <iostream>

int main(int argc, char**) {
    if (argc > 1) {
        std::cerr << "wire takes no options. It answers each line of its input: " << jade::wire::consoleUsage
                  << '\n';
        return 2;
    }
    // Each answer is flushed, so that another program can hold a conversation with this one.
    for (std::string line; std::getline(std::cin, line);) std::cout << jade::wire::answer(line) << std::endl;
}
