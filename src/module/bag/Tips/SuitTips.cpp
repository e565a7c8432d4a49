/*
 * Fills the set-bonus window and stretches it to fit the texts. onInit measures the template once,
 * and updateSuitData sizes everything from those figures, so repeated calls do not add up.
 */
#include "module/bag/Tips/SuitTips.h"

#include "component/Widgets.h"
#include "utils/Text.h"

namespace jade {
namespace {

constexpr float gapUnderBox = 10;

/// Gives the height that the text needs.
float write(Text& label, std::string_view text) {
    label.setText(unescapeLineBreaks(text));
    return label.preferredHeight();
}

} // namespace

void SuitTips::onInit() {
    find<Button>("close").setClick(this, &Panel::hide);
    // Must be read before updateSuitData replaces the template's texts.
    describeHeight_ = find<Text>("Bg/txtDescribe").preferredHeight();
    bonusHeight_ = find<Text>("Bg/nextEquipEquip").preferredHeight();
    boxHeight_ = find<Node>("Bg/atrr_bg").getSize().y;
    windowHeight_ = find<Node>("Bg").getSize().y;
}

void SuitTips::updateSuitData(std::string_view title, std::string_view description, std::string_view current,
                              std::string_view next) {
    Text& describe = find<Text>("Bg/txtDescribe");
    find<Text>("Bg/txtSuitName").setText(title);
    const float describeGrowth = write(describe, description) - describeHeight_;
    // At the top tier the next bonus is one line, and the present one is what needs the room.
    const float growth = std::max({write(find<Text>("Bg/nowEquipDes"), current),
                                   write(find<Text>("Bg/nextEquipEquip"), next), bonusHeight_}) -
                         bonusHeight_;

    Node& box = find<Node>("Bg/atrr_bg");
    box.setSize(Vertical, boxHeight_ + growth);
    // Needs the box's new size. A box at y -100 that is 80 high puts the description at -190.
    describe.node().setAnchoredPosition(
        {describe.node().anchoredPosition().x, box.anchoredPosition().y - box.getSize().y - gapUnderBox});
    // A shorter description can offset the box's growth, but the window never gets smaller than
    // its template.
    find<Node>("Bg").setSize(Vertical, windowHeight_ + std::max(describeGrowth + growth, 0.f));
}

} // namespace jade
