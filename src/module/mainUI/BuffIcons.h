#pragma once

#include "engine/nodes/ScriptBehaviour.h"
#include "module/buff/BuffTip.h"
#include "wire/Forward.h"

#include <map>
#include <vector>

namespace jade {

class Image;
class SkillBar;

/// The row of icons under the portrait: the server's buffs, and then those that the client adds for the
/// guild's level, the VIP level and the VIP trial.
class BuffIcons : public ScriptBehaviour {
public:
    explicit BuffIcons(SkillBar& skills);

    /// Announces each buff that the list before it lacked.
    void setServerBuffs(const server::buffQuery& buffs);
    void showGuildLevel();
    void showVipLevel(int vipLv);
    /// A trial that ends opens the notice which says so.
    void showVipTrial(std::int64_t secondsLeft);
    /// Forgets the client's own icons. They stay on the screen until the next change.
    void cleanVipBuff() { otherBuffIcons_.clear(); }

private:
    void addHeadIcon(std::int64_t id, std::optional<double> leftTime = {});
    void redraw();
    Image& iconAt(int index);
    void onBuffTip();

    Ref<SkillBar> skills_;
    /// Absent until something was first drawn.
    std::optional<std::vector<BuffTip::Entry>> oldBuffList_;
    std::map<std::int64_t, BuffTip::Entry> otherBuffIcons_;
    std::vector<BuffTip::Entry> bufflist_;
};

} // namespace jade
