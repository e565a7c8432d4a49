/*
 * The server's reply brings the donors, whom redpacketReqInfo spreads over the ten ranks in
 * playerRank_; the rows and the player's own rank are then drawn from that. A donation goes out
 * after a check of the VIP level and of the typed amount. The Details buttons open CommonTipsBox
 * with a step of the ladder, which travels as an event to the box and is looked up there in two
 * tables, first the step and then its title.
 */
#include "module/redEnvelope/GloryPanel.h"

#include "component/ClearOfLines.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "engine/text/Markup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "manager/UIManager.h"
#include "module/chenghao/ChenghaoTables.h"
#include "module/misc/Tip.h"
#include "module/redEnvelope/RedEnvelopeTables.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

#include <charconv>
#include <fmt/format.h>

namespace jade {
namespace {

constexpr int ranks = 10;
inline constexpr Event<int> onCellEvent{"[CommonTipsBox]onCell"};

std::string_view colorOf(int rank) {
    switch (rank) {
    case 1: return "FFFF00";
    case 2: return "EA04F8FF";
    case 3: return "0DD4FBFF";
    default: return "FFCB81FF";
    }
}

} // namespace

void GloryItem::onInit(int rank, const std::string* holder) {
    const std::string_view color = colorOf(rank);
    find<Text>("Ranking").setText(fmt::format("<color=#{}>第{}名</color>", color, rank));
    // A holder's name is text that a player chose, so `literal` keeps it from being read as
    // markup. Null stands for a rank without a holder.
    find<Text>("RankName")
        .setText(holder ? fmt::format("<color=#{}>{}</color>", color, literal(*holder)) : "虚位以待");
    find<Text>("Details/Details").setText(fmt::format("<color=#{}>奖励详情</color>", color));
    find<Button>("Details").setClick([rank] { CommonTipsBox::open(rank); });
}

void GloryPanel::onInit() {
    find<Button>("Details/Details").setClick([] { CommonTipsBox::open(0); });
    find<Button>("Redenvelope").setClick(this, &GloryPanel::onDonate);
}

void GloryPanel::onHide() {
    // The amount is emptied for the next showing without telling the field's listeners of a
    // change.
    find<InputField>("InputBox").setTextWithoutNotify("");
}

void GloryPanel::redpacketReqInfo(const server::redpacketReqInfo& message) {
    donateNum_ = message.donateNum;
    donateRank_ = message.donateRank;
    playerRank_.clear();
    // A donor takes the first rank whose least donation it reaches; a rank that nobody reaches stays empty.
    std::size_t next = 0;
    // Suppose ranks 1 to 3 need 1000, 500 and 100, and the donors gave 600 and 200. The first
    // misses rank 1 and takes rank 2, and the second takes rank 3. A donor who misses a rank is
    // tried on the next one and nobody behind is tried in its stead, so the list is expected with
    // the largest donation first.
    for (int rank = 1; rank <= ranks && next < donateRank_.size(); ++rank) {
        const auto step = excel::TitleRedpacket.find(rank);
        if (!step) {
            Log::error("the glory ladder has no rank {}", rank);
            // The rank stays empty, and the same donor is tried on the next one.
            continue;
        }
        if (donateRank_[next].num < step->minDonate) continue;
        playerRank_.push_back({rank, donateRank_[next].name, donateRank_[next].uid});
        ++next;
    }
    rows_.clear();
    Node& content = find<Node>("Crunchies/Viewport/Content");
    for (int rank = 1; rank <= ranks; ++rank) {
        // The row gets a pointer into playerRank_, which stays unchanged while the rows are made;
        // onInit uses it just during the call.
        const auto held = std::ranges::find(playerRank_, rank, &TitleRankEntry::rank);
        rows_.add(content).onInit(rank, held == playerRank_.end() ? nullptr : &held->playerName);
    }
    // The search is by role id and among the ranks given out, so a donor who reached none of them
    // is told that they are not listed.
    const auto own =
        std::ranges::find(playerRank_, PlayerManager::player().roleId, &TitleRankEntry::playerId);
    find<Text>("txtRank").setText(own == playerRank_.end() ? "您的排行：未上榜"
                                                           : fmt::format("您的排行：{}", own->rank));
    find<Text>("txtHasGiven").setText(fmt::format("您已发红包：{}元宝", donateNum_));
}

std::optional<std::int64_t> GloryPanel::donation(std::string_view text) {
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text must be a number: "12a" stops before its end, an empty text is an error, and
    // "-5" parses but lies below 1. The upper bound is the largest unsigned 32-bit value, so
    // 4294967296 is refused.
    if (error != std::errc() || end != text.data() + text.size() || amount < 1 || amount > 4294967295)
        return {};
    return amount;
}

void GloryPanel::onDonate() {
    if (PlayerManager::player().vipLv < 1) return Tip::show("vip1及以上才能发红包！");
    const auto amount = donation(find<InputField>("InputBox").text());
    if (!amount) return Tip::show("每次最低发必须发送一元宝！");
    Msg::redpacketDonate(*amount);
}

void CommonTipsBox::open(int key) {
    instance().show();
    // The box starts to listen in onShow, so the event must follow the showing or nobody would
    // hear it.
    EventManager::Notify(onCellEvent, key);
}

void CommonTipsBox::onShow() {
    listenWhileShown(onCellEvent, {this, &CommonTipsBox::onCell});
    UIManager::startAnyClick({this, &CommonTipsBox::hide});
}

void CommonTipsBox::onCell(int key) {
    const auto step = excel::TitleRedpacket.findOrLog(key);
    if (!step) return;
    const auto title = excel::Chenghao.findOrLog(step->title_id);
    if (!title) return;
    find<Image>("box/Image").setUrl("UI/Title/" + title->picture, true);
    const bool isTall = key >= 1 && key <= 5;
    const auto line = [this](int number, bool isShown, const std::string& text) {
        Text& label = find<Text>(fmt::format("box/Text{}", number));
        label.SetActive(isShown);
        if (isShown) label.setText(text);
    };
    const std::string name = fmt::format("<color=#FFFF00>{}</color>", title->name);
    line(1, true, key == 0 ? "保底奖励获得称号：" + name : fmt::format("第{}名获得称号：{}", key, name));
    const Job job = PlayerManager::player().job;
    // The player's job picks which attack range of the title is shown; a job that is neither
    // master nor taoist gets the wugong range.
    const auto [low, high] = job == JOB_MASTER   ? std::pair(title->mogongMin, title->mogongMax)
                             : job == JOB_TAOIST ? std::pair(title->daogongMin, title->daogongMax)
                                                 : std::pair(title->wugongMin, title->wugongMax);
    line(2, true, fmt::format("攻  击：{}-{}", low, high));
    line(3, true, fmt::format("生  命：{}", title->maxHp));
    // The table holds hundredths of a percent: 250 is shown as 2.5%. Without the cast the division
    // would drop the fraction.
    line(4, isTall && title->pkHarm > 0,
         fmt::format("PK伤害：{}%", static_cast<double>(title->pkHarm) / 100));
    line(5, isTall && title->pkAvoid > 0,
         fmt::format("PK免伤：{}%", static_cast<double>(title->pkAvoid) / 100));
    line(6, isTall && title->shanbi > 0, fmt::format("闪避值：{}", title->shanbi));
    line(7, true,
         key == 0 ? fmt::format("注：保底奖励最低需要捐献{}元宝", title->minDonate)
                  : fmt::format("注：第{}名最低需要捐献{}元宝", key, title->minDonate));
    // This comes last, as the height of the box depends on which lines are shown.
    standClear();
}

void CommonTipsBox::standClear() {
    // The box is as tall as its lines and stands in the middle of the screen, over the two windows of the
    // war, whose lines lie closer than a tip's height apart: it may go further than an item's tip to find a
    // gap.
    constexpr float mostShift = 120;
    Node& box = find<Node>("box");
    // The shift of an earlier step must be undone first, since the new one is measured from the
    // middle.
    box.setAnchoredPosition({0, 0});
    // The lines have just changed, so the layout is brought up to date before the box is measured.
    layOut(node());
    const auto shift = shiftClearOfLines(box.worldRect(), UIManager::layer(UILayer::uiLayer),
                                         UIManager::layer(UILayer::topLayer).worldRect(), mostShift);
    // Without a result the box stays in the middle.
    if (shift) box.setAnchoredPosition({0, *shift});
}

} // namespace jade
