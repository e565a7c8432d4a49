/*
 * Shows an NPC's name with either its title or a task marker. init only stores the title;
 * setNpcState draws it for state 0 and blanks it while a marker shows.
 */
#include "module/nameBar/NpcNameBar.h"

#include "component/Widgets.h"
#include "scene/obj/ObjNpc.h"

namespace jade {

void NpcNameBar::init(const ObjNpc& npc) {
    text_->setText(npc.name);
    headTitle_ = npc.headTitle;
}

void NpcNameBar::setNpcState(int state) {
    Image& marker = find<Image>("taskState");
    marker.SetActive(state > 0);
    if (state > 0) marker.setUrl(fmt::format("UI/MainUI/taskState{}", state));
    setTitle(state > 0 ? "" : headTitle_);
}

void NpcNameBar::setTitle(std::string_view title) {
    find<Text>("Title").setText(title);
    find<Node>("npcTitleBg").SetActive(!title.empty());
}

} // namespace jade
