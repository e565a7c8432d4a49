#pragma once

#include "Code.h"
#include "Protocol.h"

/// The generated files of each library. cmake/Protocol.cmake's callers list the same names.
namespace jade::wiregen {

/// For the wire layer: the server messages with their readers, and Msg.
std::vector<Code> clientFiles(const Protocol& protocol);
/// For the game layer: the declarations of Handle, and the routes to them.
std::vector<Code> handlerFiles(const Protocol& protocol);
/// For tools and tests: what only the other end of the connection needs.
std::vector<Code> peerFiles(const Protocol& protocol);

} // namespace jade::wiregen
