#include "component/AnyClick.h"

#include "engine/core/Guard.h"
#include "engine/ui/Button.h"

namespace jade {

void AnyClick::Awake() {
    find<Button>("Panel").setClick(this, &AnyClick::onAnyClick);
}

void AnyClick::onAnyClick() {
    guard({"click anywhere"}, anyClickCallback_); // A failure must not leave the whole screen covered.
    SetActive(false);
    anyClickCallback_ = {};
}

} // namespace jade
