#pragma once

#include "engine/core/Context.h"
#include "engine/core/StringMap.h"
#include "module/userGuide/UserGuideTables.h"

namespace jade {

class DisplayActionBase;

/// Knows which node of the tutorial answers to which happening, and which of the story's are still to come.
class UserGuideProxy : public Singleton<UserGuideProxy> {
public:
    static void readGuideConfig();
    static void clearGameData();

    static RowPtr<UserGuideRow> getGuideConfig(int guideId) {
        return excel::userGuide::userGuide.find(guideId);
    }
    static std::optional<int> getOpenSystemGuide(std::string_view templatePath);
    static std::optional<int> getNewOpenSystemGuide(std::string_view featureKey);
    static std::optional<int> getLvGuide(int level);

    /// Once in a login, drops the task guides that an earlier one has had its chance to show.
    static void rejectGuide();
    /// The task guide that is due. It is not given again, and neither are those that it overtakes.
    static std::optional<int> isStartTaskGuide();

    /// Null for an unknown kind.
    static DisplayActionBase* creatAction(GuideDisplayType::Kind type);

    /// True from the start of a node until it is closed.
    static bool getGuideing() { return instance().guideing_; }
    static void setGuideing(bool guideing) { instance().guideing_ = guideing; }

    /// Whether the window of this name is one that does not count as open.
    static bool isExistIgnore(std::string_view nodeName);
    /// The account's switch for the click that comes after `getTimeOutTime` seconds.
    static bool isAutoClickGuide();
    static double getTimeOutTime();
    /// For how many looks in a row the hero must stand to be idle.
    static constexpr int getMaxCheckTotal() { return 6; }

private:
    struct TaskGuide {
        int guideId;
        std::string taskId;
        int stage;
        int awaitedState;
    };
    struct Indexes {
        StringMap<int> byWindow, byFeature;
        std::map<int, int> byLevel;
        std::vector<TaskGuide> taskGuides; ///< By stage.
        bool isPruned = false;
    };

    static Indexes& indexes();

    std::optional<Indexes> indexes_;
    bool guideing_ = false;
};

} // namespace jade
