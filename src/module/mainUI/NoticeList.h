#pragma once

#include "engine/core/Callback.h"
#include "engine/nodes/ScriptBehaviour.h"

#include <map>
#include <optional>

namespace jade {

enum class SummonsKind { Team = 1, Guild = 2 };

/// A call to come to another player.
struct PendingSummons {
    int mapId = 0;
    std::int64_t posX = 0, posZ = 0;
    int tOType = 0;
    std::string launchName;
};

/// The icons that appear on the main screen when something waits for the player, and lead to it.
class NoticeList : public ScriptBehaviour {
public:
    /// A name that no icon has changes nothing.
    void showIcon(std::string_view name, bool isShown);
    void hideNoticeList();

    void showFriendRequests(int count);
    void offerGrowthFund();
    /// Does nothing while the chat window is open.
    void showPrivateChat();
    void showDeal(std::string inviter);
    /// Replaces the summons of its kind that is waiting, or drops it.
    void setSummons(SummonsKind kind, std::optional<PendingSummons> summons);

private:
    void Awake() override;
    /// Shows an icon that the template does not have. A click hides it, and calls back.
    void showClickBtn(const std::string& name, Callback<> callback);
    void answer(SummonsKind kind);

    std::map<SummonsKind, std::optional<PendingSummons>> summons_;
    std::string dealName_;
};

} // namespace jade
