#pragma once

#include "manager/Event.h"
#include "manager/PoolManager.h"

#include <map>

namespace jade {

class UISprite;

struct ButtonRemindState {
    /// Whether any reminder of the button is flagged.
    bool state = false;
    int showArea = 0;

    bool operator==(const ButtonRemindState&) const = default;
};
/// By the name of the button on the main screen.
using ButtonRemindStates = std::map<std::string, ButtonRemindState, std::less<>>;

namespace events {
inline constexpr Event<ButtonRemindStates> updateBtnSprite{"[mainUI]updateBtnSprite"};
}

inline constexpr PoolType<Node> TYPE_MODULE_REMIND{"TYPE_MODULE_REMIND"};

/// Marks every button that leads to something the server has flagged for the player. Windows need no code for
/// it: a marker comes to the node at a path of the table redPoint some time after that node is shown.
class ModuleRemindManager : public Singleton<ModuleRemindManager> {
public:
    /// Takes the server's list: 0 or 1 for each row of the table. A list of another length is ignored.
    static void setModuleRemindData(std::span<const int> flags);
    /// A plain red dot at the origin of `parent`, also for windows that keep reminders of their own.
    static Node& createDot(Node& parent);

    bool printRemindLog = false;

private:
    /// A path that at least one flagged row names.
    struct Reminder {
        std::string path;
        bool isFlagged = true;
        Ref<Node> marker;
        Ref<UISprite> effect; ///< Set when the marker is one.
    };
    /// What was found at a path, or when the last search failed.
    struct Search {
        Ref<Node> found;
        std::optional<double> failedAt;
    };

    ButtonRemindStates flagPaths(std::span<const int> flags);
    void dropUnflagged();
    void restartScan();
    void scan();
    void attachMarker(Reminder& reminder);
    Node* nodeAt(const std::string& path);

    /// In the order in which they were first flagged.
    std::vector<Reminder> reminders_;
    std::size_t scanPosition_ = 0;
    StringMap<std::string> effectIds_;
    StringMap<Search> searches_;
};

} // namespace jade
