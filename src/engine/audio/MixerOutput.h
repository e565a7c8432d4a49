#pragma once

namespace jade {

class Context;

/// Sends a client's audio to the machine's sound device; call it before any AudioSource is made. Without a
/// device it logs one line and answers false, and the client plays on in silence.
bool useSoundDevice(Context& context);

} // namespace jade
