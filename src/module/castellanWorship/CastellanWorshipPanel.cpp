/*
 * Offers a free and a gold worship, by the counts last passed to `worshipUpdateInfo`. The free one
 * is requested directly; the gold one goes through `HintBox`, which names the price and sends the
 * request.
 */
#include "module/castellanWorship/CastellanWorshipPanel.h"

#include "module/castellanWorship/HintBox.h"
#include "module/misc/Tip.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {

// The kind that the request carries; `HintBox` sends 2 for gold.
constexpr int freeWorship = 1;

bool isOpenToHero() {
    if (PlayerManager::player().level >= Define::worshipOpenLv()) return true;
    Tip::show("等级不足，请先提高等级！");
    return false;
}

} // namespace

void CastellanWorshipPanel::init() {
    find<Button>("FreeWorship").setClick(this, &CastellanWorshipPanel::onFree);
    find<Button>("GoldWorship").setClick(this, &CastellanWorshipPanel::onGold);
}

void CastellanWorshipPanel::worshipUpdateInfo(int freeNum, int goldNum, int worship) {
    freeNum_ = freeNum;
    goldNum_ = goldNum;
    worship_ = worship;
    find<Text>("FreeWorship/txtFree").setText(freeNum <= 0 ? "已膜拜" : "免费膜拜");
    find<Text>("GoldWorship/txtGold").setText(goldNum <= 0 ? "已膜拜" : "元宝膜拜");
}

void CastellanWorshipPanel::onFree() const {
    // The level comes first, so a hero below it gets the reason. Counts that have not arrived yet
    // end the click silently.
    if (!isOpenToHero() || !freeNum_) return;
    if (*freeNum_ <= 0) return Tip::show("今日已用完免费膜拜次数!");
    Msg::worshipWorship(freeWorship);
    Tip::show("免费膜拜获得1880万经验！");
}

void CastellanWorshipPanel::onGold() {
    if (!isOpenToHero()) return;
    Msg::worshipUpdateInfo();
    // The query above does not change these values within this call; the decision rests on the
    // counts already held.
    if (worship_ != 0 || !goldNum_) return;
    if (*goldNum_ <= 0) return Tip::show("今日已用完元宝膜拜次数！");
    HintBox& box = HintBox::instance();
    // The box gets its count before it is shown, so it opens with the right price.
    box.worshipUpdateInfo(*goldNum_, worship_);
    box.show();
    onHideEff();
}

} // namespace jade
