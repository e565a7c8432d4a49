/*
 * Labels an object of the map with its name. Since bars are reused, init also removes the
 * gathering effect that an earlier object may have left.
 */
#include "module/nameBar/OtherNameBar.h"

#include "component/Widgets.h"
#include "scene/obj/Base.h"

namespace jade {

void OtherNameBar::init(const Base& object, std::optional<Color> color) {
    setName(object.name);
    text_->setColor(color.value_or(defaultColor));
    if (object.getType() == ObjType::Collect)
        showEffect(mineralEffect_, "Effect/10041", {0, 60});
    else
        removeEffect(mineralEffect_);
}

void OtherNameBar::setName(std::string_view name) {
    text_->setText(name);
}

} // namespace jade
