#pragma once

#include "component/UIBase.h"
#include "engine/core/Callback.h"
#include "manager/Event.h"

#include <string>

namespace jade {

/// A tracker of a guild event, in the event tab of the task tracker while the hero is on the event's map.
/// It counts down the seconds that the server last sent, and draws the rest on its update event.
class GuildMiniView : public UIBase {
public:
    /// Binds its buttons, and starts listening for its update event.
    void onInit();
    /// Stops its count and its listening.
    void clearData();
    /// Draws the model's data, if there is any.
    virtual void update() = 0;
    std::int64_t time() const { return time_; }

protected:
    GuildMiniView(const Event<>& updateEvent, std::string helpKey)
        : updateEvent_(updateEvent), helpKey_(std::move(helpKey)) {}

    /// Takes the seconds, and starts the count when there are some and none runs.
    void startCount(std::int64_t seconds);
    void stopCount();
    /// The model's own seconds, after a step of the count.
    virtual void storeTime(std::int64_t seconds) = 0;

private:
    void tick();

    Event<> updateEvent_;
    std::string helpKey_;

    std::int64_t time_ = 0;
    bool timeRuning_ = false;
};

/// The guild boss's map: the time left, and whether the boss has fallen.
class GuildBossMiniView : public GuildMiniView {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/ActivityMiniView/GuildBossMini";
    static GuildBossMiniView& create() { return build<GuildBossMiniView>(); }
    GuildBossMiniView();

    void update() override;

private:
    void storeTime(std::int64_t seconds) override;
};

/// The bonfire's map: the time left, the experience gained, and the wines left.
class GuildFireMiniView : public GuildMiniView {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/ActivityMiniView/GuildFireMini";
    static GuildFireMiniView& create() { return build<GuildFireMiniView>(); }
    GuildFireMiniView();

    void update() override;

private:
    void storeTime(std::int64_t seconds) override;
};

} // namespace jade
