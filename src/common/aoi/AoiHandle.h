#pragma once

#include "wire/AoiRecord.h"

namespace jade::aoi {

/// Applies one record of the tick `frame` to the current scene. One that is malformed throws before anything
/// has changed. One about an object that is not there, or is there already, is dropped.
void aoiHandle(Tick frame, ByteView bytes);

} // namespace jade::aoi
