#pragma once

#include "module/mainUI/HomeProxy.h"

namespace jade::SystemOperMediator {

/// What a feature asks before it acts on one that may still be closed.
inline bool isOpenSystem(std::string_view id) {
    return HomeProxy::isOpenSysytem(id);
}

} // namespace jade::SystemOperMediator
