/*
 * Names the pointer type in the failure thrown when a null Ref is dereferenced.
 */
#include "engine/core/Ref.h"

#include "engine/core/Failure.h"
#include "engine/core/TypeName.h"

namespace jade::detail {

void throwNullRef(const std::type_info& pointerType) {
    fail("used a {} that is unset or destroyed", typeName(pointerType));
}

} // namespace jade::detail
