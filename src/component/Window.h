#pragma once

#include "component/UIBase.h"
#include "engine/core/Callback.h"
#include "engine/core/Context.h"
#include "manager/EventManager.h"
#include "manager/UILayer.h"

namespace jade {

/// What all windows share: showing and hiding, and the events that announce both. Neither looks at the
/// window's state first, so each call runs its hook and raises its events again.
class Panel : public UIBase {
public:
    /// Brings the window to the front of its layer, and shows it.
    void show();
    void hide();

protected:
    /// Runs once, when the window has been built, hidden, on the window layer.
    virtual void onInit() {}
    virtual void onShow() {}
    virtual void onHide() {}

    // For `onShow`. Both end as the window hides, just before `onHide`.
    template <class... Args>
    void listenWhileShown(const Event<Args...>& event, const EventManager::Listener<Args...>& listener) {
        const auto undo = [event, listener] { EventManager::RemoveModuleListener(event, listener); };
        if (undoOnHide({event.name, listener.key(), undo})) EventManager::AddModuleListener(event, listener);
    }
    void repeatWhileShown(const Callback<>& callback, double seconds);

    void install();
    void uninstall();

private:
    struct Subscription {
        std::string_view eventName; ///< Empty for a timer.
        CallbackKey key;
        std::function<void()> undo;
    };

    virtual std::string_view templatePath() const = 0;
    virtual std::optional<UILayer> layerWhenShown() const { return std::nullopt; }
    /// False for one that is held already, as when a window is shown twice.
    bool undoOnHide(Subscription subscription);
    void raiseClosed();

    std::vector<Subscription> subscriptions_;
};

/// The base of a window. There is one of each, built from the template at `T::uiPath` on first use.
template <class T>
class Window : public Panel {
public:
    /// A window that names a layer here moves to it whenever it is shown. Any other stays where it is.
    static constexpr std::optional<UILayer> shownOn{};

    /// The arguments of the first call go to the constructor.
    template <class... Args>
    static T& instance(Args&&... args) {
        if (T* window = ifBuilt()) return *window;
        T& window = build<T>(std::forward<Args>(args)...);
        slot() = window;
        window.install();
        return window;
    }
    /// Neither of these builds the window, so they are the way to refresh one only if it is there.
    static T* ifBuilt() { return static_cast<T*>(slot().get()); }
    static T* ifShown() {
        T* window = ifBuilt();
        return window && window->GetActive() ? window : nullptr;
    }
    static void hideIfShown() {
        if (Panel* window = ifShown()) window->hide();
    }
    /// Throws the window away, without `onHide`. The next `instance()` builds a new one.
    static void destroy() {
        if (T* window = ifBuilt()) window->uninstall();
    }

private:
    struct Slot : Object {
        Ref<Panel> window;
    };

    static Ref<Panel>& slot() { return Context::current().get<Slot>().window; }
    std::string_view templatePath() const final { return T::uiPath; }
    std::optional<UILayer> layerWhenShown() const final { return T::shownOn; }
};

} // namespace jade
