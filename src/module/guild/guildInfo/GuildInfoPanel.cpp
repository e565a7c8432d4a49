/*
 * Shows the player's guild and sends the requests made from its tab: the notice, donations,
 * leaving. Each recovery() forgets the guild's data and asks for it again, and the update event
 * redraws the tab from GuildProxy. The notice button has two roles, chosen by save_: it puts the
 * cursor in the field, or sends the changed text. The red packets open as a side view that this
 * tab owns and hides along with itself.
 */
#include "module/guild/guildInfo/GuildInfoPanel.h"

#include "component/Widgets.h"
#include "engine/core/Utf8.h"
#include "engine/ui/InputField.h"
#include "manager/EventManager.h"
#include "module/common/TipDecPanel.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildMsg.h"
#include "module/guild/GuildProxy.h"
#include "module/guild/guildInfo/GuildInfoProxy.h"
#include "module/guild/guildInfo/GuildRedBagPanel.h"
#include "module/misc/Tip.h"

#include <charconv>

namespace jade {
namespace {

constexpr auto noticeField = "noticeInput";
constexpr auto donationField = "DonateInputField";
// Donations are typed in units of this much money, so "3" asks for 30000.
constexpr std::int64_t donationUnit = 10000;
/// The most units whose money still fits the request's 32 bits.
constexpr std::int64_t donationCap = 0xFFFF'FFFF / donationUnit;
constexpr std::size_t attributeRows = 6;

} // namespace

void GuildInfoPanel::onInit() {
    find<Button>("EditorInfo").setClick(this, &GuildInfoPanel::onEditorInfo);
    auto& notice = find<InputField>(noticeField);
    notice.setCharacterLimit(std::size_t(GuildInfoProxy::getGuildInfoMaxEditor()));
    notice.setEndEdit(this, &GuildInfoPanel::onNoticeEdited);
    find<Button>("Donate").setClick(this, &GuildInfoPanel::onDonate);
    find<Button>("ExitGuild").setClick(&GuildMsg::C_ExitGuild);
    find<Button>("RedPack").setClick(this, &GuildInfoPanel::onRedPack);
    find<Button>("dec").setClick(
        this, [this] { TipDecPanel::instance().viewConfigDec("hanghui", find<Node>("dec")); });
    find<Node>("GuildStation").setDisable(true);
    find<Button>("GuildStation").interactable = false;
    EventManager::AddModuleListener(events::updateGuildInfo, {this, &GuildInfoPanel::updateGuildInfo});
    EventManager::AddModuleListener(events::closeRedBagPanel, {this, &GuildInfoPanel::closeRedBagPanel});
    GuildProxy::addModelView(*this);
    find<InputField>(donationField).setText("1");
}

void GuildInfoPanel::recovery() {
    // The data is cleared before the query, so an update event that arrives before the reply
    // leaves the tab as it was.
    GuildProxy::clearSelfGuildData();
    GuildMsg::C_SelfGuildQuery();
}

void GuildInfoPanel::hide() {
    redBagPanel_.hide();
}

void GuildInfoPanel::clearData() {
    EventManager::RemoveModuleListener(events::updateGuildInfo, {this, &GuildInfoPanel::updateGuildInfo});
    EventManager::RemoveModuleListener(events::closeRedBagPanel, {this, &GuildInfoPanel::closeRedBagPanel});
}

void GuildInfoPanel::updateGuildInfo() {
    const GuildSelfRecord* data = GuildProxy::getSelfGuildData();
    if (!data) return;
    find<Node>("EditorInfo").SetActive(GuildProxy::isLeader());
    find<Text>("txtGuildName").setText(literal(data->guildName));
    find<Text>("txtOffice").setText(GuildProxy::getOfficeName(data->guildOffice));
    find<Text>("txtGuildLv").setText(data->guildLv);
    const std::optional<int> cap = GuildProxy::getGuildMaxPlayer(data->guildLv);
    // When no member cap is known for the level, the part after the slash stays empty, as in
    // "12/".
    find<Text>("txtMember").setText(fmt::format("{}/{}", data->memberCnt, cap ? std::to_string(*cap) : ""));
    find<Text>("txtFunds").setText(data->guildDonateAll);
    find<Text>("txtDonate").setText(data->guildDonate);

    const GuildExp exp = GuildProxy::getGuildExp(data->guildLv, data->guildDonateAll);
    // The fill is held between 0 and 1, so experience beyond the level's need still draws a full
    // bar.
    find<Image>("expBar/Fill").setFillAmount(static_cast<float>(std::clamp(exp.fill, 0.0, 1.0)));
    find<Node>("txtExp").SetActive(exp.text.has_value());
    find<Text>("txtExp").setText(exp.text.value_or(""));
    // The hint needs an experience text, complete experience and a known cap for the next level;
    // if one is absent, it is hidden.
    const std::optional<int> nextCap =
        exp.text && exp.isComplete ? GuildProxy::getGuildNextMaxPlayer(data->guildLv) : std::nullopt;
    find<Node>("txtLvHint").SetActive(nextCap.has_value());
    if (nextCap) find<Text>("txtLvHint").setText(fmt::format("(行会成员{}人才能自动升级,请清理)", *nextCap));

    find<InputField>(noticeField).setText(data->guildNotice);
    // Field and remembered text are set alike, so leaving the field without a change does not
    // count as an edit.
    lastEditInfo_ = data->guildNotice;
    showNoticeCount(data->guildNotice);

    const AttrLines lines = GuildProxy::getAddAttr(data->guildLv);
    for (std::size_t row = 0; row < attributeRows; ++row) {
        Text& line = find<Text>(fmt::format("attrList/attr{}", row + 1));
        // Rows without an attribute are hidden, as they may still show one from an earlier level.
        // Attributes beyond the sixth are not drawn.
        line.SetActive(row < lines.size());
        if (row < lines.size()) line.setText(fmt::format("{}：{}", lines[row].name, lines[row].number));
    }
}

void GuildInfoPanel::showNoticeCount(std::string_view notice) {
    find<Text>("EditorInfo/txtCount")
        .setText(
            fmt::format("({}/{})", unicode::characterCount(notice), GuildInfoProxy::getGuildInfoMaxEditor()));
}

void GuildInfoPanel::onEditorInfo() {
    auto& notice = find<InputField>(noticeField);
    // With no change to save, the click just moves the focus into the notice field.
    if (!save_) return notice.focus();
    GuildMsg::C_EditorInfo(notice.text());
    find<Text>("EditorInfo/Text").setText("编   辑");
    save_ = false;
}

void GuildInfoPanel::onNoticeEdited() {
    const std::string& text = find<InputField>(noticeField).text();
    // Editing can end with the text unchanged, and then the button must not turn into a save
    // button.
    if (text == lastEditInfo_) return;
    save_ = true;
    find<Text>("EditorInfo/Text").setText("保   存");
    lastEditInfo_ = text;
    showNoticeCount(text);
}

// Parses the whole field and checks the range before multiplying, so the product cannot overflow.
// "12" gives 120000, while "", "-5", "12a" and "0" give none.
std::optional<std::int64_t> GuildInfoPanel::donationOf(std::string_view field) {
    std::int64_t units = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), units);
    // The parser stops at the first character that is no digit, so "12a" yields 12 without an
    // error; comparing the end pointer catches this. A number too big for 64 bits is caught by the
    // error code.
    const bool isWhole =
        !field.empty() && field.front() != '-' && error == std::errc{} && end == field.data() + field.size();
    // The cap is 429496 units, or 4294960000 in money. One unit more would make 4294970000, past
    // the 32-bit limit of 4294967295.
    if (!isWhole || units < 1 || units > donationCap) return std::nullopt;
    return units * donationUnit;
}

/// Anything but a whole number that fits the request is refused here, rather than sent wrapped round.
void GuildInfoPanel::onDonate() const {
    const std::optional<std::int64_t> money = donationOf(find<InputField>(donationField).text());
    if (!money) return Tip::show("请输入正确捐献数量");
    GuildMsg::C_DonateMoney(*money);
}

void GuildInfoPanel::onRedPack() {
    // The side view is given this tab when it opens and again when it closes, as it takes the
    // tab's place in between.
    redBagPanel_.open(*this);
}

void GuildInfoPanel::closeRedBagPanel() {
    redBagPanel_.close(*this);
}

} // namespace jade
