/*
 * Fills one line of a ranking board from a server record and passes a click on it to the panel.
 * Place and value each have two forms, a picture or a text, and the unused form is switched off.
 */
#include "module/rank/RankItem.h"

#include "component/Widgets.h"
#include "module/friend/PlayerLook.h"
#include "module/rank/RankPanel.h"
#include "store/SuitTables.h"

namespace jade {
namespace {

constexpr int medals = 3;

} // namespace

void RankItem::onInit(RankType board, const server::RankRecord& record, int raining) {
    showPlace(raining);
    showValue(board, record.common);
    find<Text>("txttrankingName").setText(literal(record.name));
    find<Text>("txttrankingJob").setText(PlayerLook::jobName(record.job));
    find<Text>("txttrankingGuild").setText(record.guildName.empty() ? "无行会" : literal(record.guildName));
    // The handler keeps its own copy of the player, since `record` is only a reference.
    node().get<Button>().setClick(this, [this, player = MenuUserData{.uid = record.id, .name = record.name}] {
        RankPanel::instance().onItemClick(player, *this);
    });
}

// Places 1 to 3 show a medal picture, so 3 loads rankingnum3; from 4 on the number is shown
// instead.
void RankItem::showPlace(int place) {
    Image& medal = find<Image>("rankingnum");
    medal.SetActive(place <= medals);
    if (place <= medals) medal.setUrl(fmt::format("UI/RankPanel/rankingnum{}", place));
    Text& number = find<Text>("txttrankingnum");
    number.SetActive(place > medals);
    number.setText(place);
}

// On the GodSuit board the value is a key into the suit table, shown as an icon; an empty one
// reads "无". Other boards show the value as text.
void RankItem::showValue(RankType board, const std::string& value) {
    const bool namesSuit = board == RankType::GodSuit && !value.empty();
    Text& text = find<Text>("txttranking");
    text.SetActive(!namesSuit);
    text.setText(board == RankType::GodSuit ? "无" : literal(value));

    Image& icon = find<Image>("suitIcon");
    // Switched off first, so that no icon shows for a plain value or an unknown suit.
    icon.SetActive(false);
    if (!namesSuit) return;
    if (const auto suit = excel::equipShenSuit.findOrLog(value)) {
        icon.SetActive(true);
        icon.setUrl("UI/Icon/suitIcon/" + suit->icon);
    }
}

} // namespace jade
