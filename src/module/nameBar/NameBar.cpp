/*
 * Composes a player's label from top to bottom as title, guild and name, then sets the two gauges.
 * Bars are reused, so init also replaces or removes the title effect and suit marks of the player
 * before.
 */
#include "module/nameBar/NameBar.h"

#include "component/Widgets.h"
#include "module/title/TitleTables.h"
#include "scene/obj/ObjHuman.h"
#include "store/SuitTables.h"
#include "store/SystemSetManager.h"
#include "utils/Text.h"

namespace jade {
namespace {

/// The title's effect floats above the name and the lines over it.
constexpr float effectAboveName = 65;
constexpr float lineHeight = 28;

} // namespace

void NameBar::Awake() {
    NameBarBase::Awake();
    imgNg_ = find<Image>("imgNg");
    imgTaozhuang_ = find<Image>("imgTaozhuang");
}

void NameBar::init(const ObjHuman& player, Color color) {
    std::vector<std::string> lines;
    if (const auto title = player.title.empty() ? nullptr : excel::Title.findOrLog(player.title))
        lines.push_back(title->name);
    if (!player.guildName.empty()) lines.push_back(colored(literal(player.guildName), "FA9725"));

    const bool showsTitles = SystemSetManager::getShieldTitle() != 1;
    // The name is not in lines yet, so only the lines above it raise the effect: with a title and
    // a guild it sits at 65 + 2 * 28 = 121.
    if (showsTitles && !player.chenghaoID.empty())
        showEffect(titleEffect_, "Effect/" + player.chenghaoID,
                   {0, effectAboveName + lineHeight * static_cast<float>(lines.size())});
    else
        removeEffect(titleEffect_);
    showSuit(showsTitles ? player.taozhuangId : "");

    lines.push_back(player.name); // With its markup, in which the server writes camp labels.
    text_->setText(fmt::format("{}", fmt::join(lines, "\n")));
    text_->setColor(color);
    setHp(Obj::fillOf(player.hp(), player.maxHp));
    setNg(Obj::fillOf(player.neigong(), player.maxNeigong));
}

void NameBar::setNg(double rate) {
    imgNg_->setFillAmount(rate);
}

void NameBar::removeEffectTitle() {
    removeEffect(titleEffect_);
    showSuit("");
}

void NameBar::showSuit(const std::string& suitId) {
    // Remembers the id and stops if it is already the one shown, so repeated calls do not reload
    // the images. An id without a row is remembered too, and is looked up once.
    if (std::exchange(suitShown_, suitId) == suitId) return;
    const auto suit = suitId.empty() ? nullptr : excel::equipShenSuit.findOrLog(suitId);
    imgTaozhuang_->SetActive(static_cast<bool>(suit));
    if (!suit) return removeEffect(suitEffect_);
    showEffect(suitEffect_, "Effect/" + suit->effectId,
               imgTaozhuang_->getPos() + Vec2(suit->effectPos.x, suit->effectPos.y));
    imgTaozhuang_->setUrl("UI/Icon/suitIcon/" + suit->icon);
    // showEffect may just have added a new sprite to the bar, so the icon is moved in front of it.
    imgTaozhuang_->node().bringToFront();
}

} // namespace jade
