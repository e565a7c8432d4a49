#pragma once

#include "engine/net/Bytes.h"

// One handler for each server message, under its name: `void Handle::bagList(const server::bagList&)`.
// The declarations are generated from wire/protocol.wire; the bodies are in handlers/, one file an area.
#include "handlers/Declarations.h"

namespace jade::Handle {

/// Decodes one whole server message and runs its handler, under the guard.
void onRecv(ByteView message);

/// Has the socket hand every message to `onRecv`. Start-up calls it once.
void setup();

} // namespace jade::Handle
