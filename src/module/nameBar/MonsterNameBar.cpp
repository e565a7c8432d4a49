/*
 * Fills a monster's bar from the object: its name, the colour given or a default one, and its
 * health as a fraction.
 */
#include "module/nameBar/MonsterNameBar.h"

#include "common/obj/Obj.h"
#include "component/Widgets.h"

namespace jade {

void MonsterNameBar::init(const Obj& monster, std::optional<Color> color) {
    text_->setText(monster.name);
    text_->setColor(color.value_or(Color()));
    setHp(Obj::fillOf(monster.hp(), monster.maxHp));
}

} // namespace jade
