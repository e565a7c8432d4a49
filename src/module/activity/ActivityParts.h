#pragma once

#include "common/RewardItem.h"
#include "component/CellList.h"
#include "component/Grid.h"
#include "engine/core/Callback.h"
#include "utils/Countdown.h"
#include "wire/Records.h"

namespace jade {

class Button;
class Text;

/// What the views say when an activity's time is up.
inline constexpr auto activityOverText = "活动已结束";

/// A view's count of the seconds that its activity has left. Each step takes one second off before it is
/// shown, the first at once; the count stops at the first step after the view is hidden.
class ViewCountdown : public Object {
public:
    /// `format` makes the text of the seconds left, such as "剩余时间：{}".
    explicit ViewCountdown(std::string format = "{}") : format_(std::move(format)) {}

    /// Counts in `text` while `view` is shown. Nothing left at once shows the end when `endsAtOnce`, and
    /// otherwise leaves the text as it is.
    void start(Node& view, Text& text, std::int64_t seconds, bool endsAtOnce);
    void stop();
    std::int64_t seconds() const { return seconds_; }

private:
    void show(std::int64_t left);
    void end();
    bool isSeen();

    Countdown countdown_;
    Ref<Node> view_;
    Ref<Text> text_;
    std::string format_;
    std::int64_t seconds_ = 0;
};

/// A row of item slots for a reward list, borrowed from the slots' pool.
class RewardStrip {
public:
    RewardStrip() : slots_(TYPE_GRID) {}
    /// Nothing for none.
    void fill(Node& strip, const std::optional<RewardList>& rewards);
    void clear() { slots_.clear(); }
    std::size_t size() const { return slots_.size(); }

private:
    CellList<Grid> slots_;
};

/// Where a place of a ranking with prizes stands for the player. Only the player's own place can be claimed,
/// once, and only after the server has settled the ranking.
enum class PrizeClaim { Claimable, Claimed, NotReached };
PrizeClaim prizeClaimOf(int place, std::int64_t selfRank, int calculated, int taken);
/// The holder of a place, or null while nobody holds it.
const RankEntry* holderOf(const std::vector<RankEntry>& board, int place);
/// "我的排名：" with the player's place, or "未上榜" for none, in green.
std::string ownRankText(std::int64_t selfRank);

/// Whether a button answers a tap, and whether it looks grey, are two things.
void setButtonState(Button& button, bool clickable, bool grey);

} // namespace jade
