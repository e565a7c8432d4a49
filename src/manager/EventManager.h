#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"
#include "engine/core/StringMap.h"
#include "manager/Event.h"

namespace jade {

/// The bus between those who raise something and those who react to it.
///
///     EventManager::AddModuleListener(events::hideUI, {this, &MainUI::hideUI});
///     EventManager::Notify(events::hideUI, name);
///
/// `Notify` returns when every listener has run; nobody may rely on their order. A listener that throws ends
/// the notification, and the failure travels on to the caller. A listener goes when its owner does.
class EventManager : public Singleton<EventManager> {
public:
    template <class... Args>
    using Listener = std::type_identity_t<Callback<const Args&...>>;

    EventManager();
    ~EventManager() override;

    /// For a listener that stays for the life of the client. A repeat is refused with a log line.
    template <class... Args>
    static void AddListener(const Event<Args...>& event, Listener<Args...> listener) {
        instance().add(idOf(event), erased(std::move(listener)), "AddListener");
    }
    /// For a listener that comes and goes with its owner's showing and hiding. A repeat is refused with a log
    /// line. One added during a notification hears only the following ones.
    template <class... Args>
    static void AddModuleListener(const Event<Args...>& event, Listener<Args...> listener) {
        instance().add(idOf(event), erased(std::move(listener)), "AddModuleListener");
    }
    /// During a notification of the event, the removal waits until a notification ends.
    template <class... Args>
    static void RemoveModuleListener(const Event<Args...>& event, const Listener<Args...>& listener) {
        remove(idOf(event), listener.key());
    }

    template <class... Args>
    static void Notify(const Event<Args...>& event, const std::type_identity_t<Args>&... args) {
        const auto call = [&](const void* listener) {
            static_cast<const Listener<Args...>*>(listener)->callInPlace(args...);
        };
        instance().notify(idOf(event), std::cref(call));
    }

private:
    class Listeners;
    using Caller = std::function<void(const void* listener)>;

    struct EventId {
        std::string_view name;
        const std::type_info& type;
    };
    /// A listener of any event, which leaves nothing but the call itself to templates.
    struct Handle {
        CallbackKey key;
        Ref<Object> owner;
        std::shared_ptr<const void> listener;
    };

    template <class... Args>
    static EventId idOf(const Event<Args...>& event) {
        return {event.name, typeid(event)};
    }
    template <class... Args>
    static Handle erased(Callback<Args...> listener) {
        if (!listener) return {};
        return {listener.key(), listener.owner(), std::make_shared<Callback<Args...>>(std::move(listener))};
    }

    void add(EventId event, Handle handle, std::string_view operation);
    static void remove(EventId event, const CallbackKey& key);
    void notify(EventId event, const Caller& call);
    Listeners* find(EventId event);

    StringMap<std::unique_ptr<Listeners>> eventTable_;
};

} // namespace jade
