/*
 * Fills the header of the item tips and sizes the frame, leaving the body to the derived class.
 * `view` stores the request first, because the accessors read it, then draws the header and calls
 * `viewContent`. `clearData` ends the countdown and the quality effect, and belongs between two
 * items shown in the same window.
 */
#include "module/bag/Tips/ItemTipsActionBase.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/core/Clock.h"
#include "module/bag/Tips/ItemTipsProxy.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "utils/Text.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr float headerHeight = 158;
constexpr float buttonRowHeight = 78;
constexpr float bottomMargin = 20;
constexpr double qualityEffectSeconds = 1;

// 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds.
std::string timeLeftText(std::int64_t seconds) {
    return fmt::format("{}天{}时{}分{}秒", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                       seconds % 60);
}

} // namespace

void ItemTipsActionBase::view(const ItemTipsViewData& request, bool hasButtons) {
    request_ = request;
    hasButtons_ = hasButtons;
    viewCommon();
    viewContent();
}

// The timer goes before the request is emptied, since `viewTimeLeft` reads the item through it.
// Exchanging the effect for an empty reference keeps a second call from returning the same sprite
// to the pool twice.
void ItemTipsActionBase::clearData() {
    Timer::remove({this, &ItemTipsActionBase::viewTimeLeft});
    if (const auto effect = std::exchange(qualityEffect_, {})) PoolManager::push(TYPE_UI_SPRITE, *effect);
    request_ = {};
}

void ItemTipsActionBase::viewCommon() {
    const Node& header = find<Node>("Bg/common");
    // The window is reused, so lines of the previous item must go; `showLine` brings back those
    // that apply.
    for (const auto* line : {"job", "level", "rebirth", "remain", "sex", "time"})
        header.find<Node>(line).SetActive(false);
    // Both bodies are hidden here, and `viewContent` shows its own.
    for (const auto* block : {"Bg/item", "Bg/equipNode"}) find<Node>(block).SetActive(false);

    viewIcon();
    header.find<Node>("lock").SetActive(item().bind == 1);
    header.find<Text>("bind").setText(item().bind ? "已绑定" : "未绑定");
    Text& name = header.find<Text>("name");
    name.setText(row().name);
    name.setColor(BagManager::getItemColor(item().id).color);
    viewRequirement();
    if (item().time > 0) {
        // Called directly so that the line is filled before the timer first fires.
        viewTimeLeft();
        Timer::add({this, &ItemTipsActionBase::viewTimeLeft}, 1);
    }
}

void ItemTipsActionBase::viewIcon() {
    find<Image>("Bg/common/icon").setUrl(row().iconPath());
    Image& frame = find<Image>("Bg/common/quality");
    frame.SetActive(row().quality >= QUALITY_WHITE);
    if (frame.GetActive()) frame.setUrl(fmt::format("UI/Common/quality{}", row().quality));
    if (row().quality >= QUALITY_RED && row().color)
        qualityEffect_ =
            UISprite::playOn(frame, ItemTipsProxy::qualityIcon(row().quality), qualityEffectSeconds);
}

// A rebirth requirement replaces the level line: with `rebirth` 2 the header shows 2转, met from
// `zhuan` 2 on, and no level.
void ItemTipsActionBase::viewRequirement() {
    const PlayerRecord& player = PlayerManager::player();
    if (row().rebirth != 0)
        return showLine("rebirth", fmt::format("{}转", row().rebirth), player.zhuan >= row().rebirth);
    const int level = row().isEquip() ? row().equipLevel : row().level;
    showLine("level", numberText(level), player.level >= level);
}

void ItemTipsActionBase::viewTimeLeft() {
    const std::int64_t now = truncated(Clock::instance().unixTime());
    // `time` is a Unix time in seconds; once it has passed, the countdown stays at zero.
    showLine("time", timeLeftText(std::max<std::int64_t>(item().time - now, 0)));
}

void ItemTipsActionBase::setTypeLabel(std::string_view label) {
    find<Text>("Bg/common/type/value").setText(label);
}

void ItemTipsActionBase::showLine(std::string_view name, std::string_view value, bool isMet) {
    Node& line = find<Node>("Bg/common").find<Node>(name);
    line.SetActive(true);
    Text& text = line.find<Text>("value");
    text.setText(value);
    text.setColor(isMet ? ItemTipsProxy::activeColor : ItemTipsProxy::noActiveColor);
}

// 158 + 78 + 20 = 256 with the button row, 178 without.
float ItemTipsActionBase::frameHeight() const {
    return headerHeight + (hasButtons_ ? buttonRowHeight : 0) + bottomMargin;
}

void ItemTipsActionBase::setBodyHeight(float height) {
    find<Node>("Bg").setSize(Vertical, frameHeight() + height);
}

} // namespace jade
