#pragma once

namespace jade::EventRegister {

/// Starts the message modules that have no facade to do it. They listen from the start, because the server
/// may push to them before any of their windows has been opened.
void init();

} // namespace jade::EventRegister
