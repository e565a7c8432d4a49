/*
 * Fills the entrance page once from two table rows, leaving a text empty if its row is missing,
 * and leads on to the temple or the trade.
 */
#include "module/mirageTemple/TempleEnterPanel.h"

#include "common/CreatureTables.h"
#include "component/Widgets.h"
#include "module/mirageTemple/TempleConversionPanel.h"
#include "module/mission/BossTables.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {

void TempleEnterPanel::init() {
    const auto envoy = excel::Npc.findOrLog("npc_74");
    find<Text>("txtTime").setText(envoy ? unescapeLineBreaks(envoy->description) : std::string());
    const auto floor = excel::Boss.findOrLog("hysd");
    find<Text>("txtExplain").setText(floor ? unescapeLineBreaks(floor->bossDec) : std::string());
    find<Button>("Enter").setClick([this] {
        Msg::templeJoinIn();
        onHideEff();
    });
    find<Button>("Conversion").setClick(this, &TempleEnterPanel::onConversion);
}

void TempleEnterPanel::onConversion() {
    // The trade panel needs this request at each visit: showing it paints only the owned tokens,
    // and `templeSendInfo` on that panel paints the rest.
    Msg::templeSendInfo();
    onHideEff();
    TempleConversionPanel::instance().show();
}

} // namespace jade
