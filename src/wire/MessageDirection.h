#pragma once

namespace jade {

/// Which way a message travels. Names and ids are given out separately for each.
enum class MessageDirection { Server, Request };

} // namespace jade
