/*
 * Turns changes of a script's state into its calls. Attaching runs `Awake` first; from then on
 * `setRunning` compares the wanted state with the last one, so `OnEnable` and `OnDisable` strictly
 * alternate. Starting also puts the script in the stage's list, from which the frame calls are
 * made.
 */
#include "engine/nodes/ScriptBehaviour.h"

#include "engine/core/Guard.h"
#include "engine/nodes/Stage.h"

namespace jade {

void ScriptBehaviour::attached() {
    Awake();
    activityChanged();
}

void ScriptBehaviour::activityChanged() {
    setRunning(!isNull() && enabled() && node().isShown());
}

void ScriptBehaviour::destroying() {
    setRunning(false);
    call("OnDestroy", &ScriptBehaviour::OnDestroy);
}

void ScriptBehaviour::copiedFrom(const Component& original) {
    values = static_cast<const ScriptBehaviour&>(original).values;
}

void ScriptBehaviour::setRunning(bool running) {
    if (std::exchange(running_, running) == running) return;
    if (!running) return call("OnDisable", &ScriptBehaviour::OnDisable);
    // A script stopped and restarted between two prunings is still in the list; a second entry
    // would double its frame calls.
    if (!std::exchange(listed_, true)) Stage::instance().scripts_.emplace_back(this);
    call("OnEnable", &ScriptBehaviour::OnEnable);
}

void ScriptBehaviour::call(std::string_view name, Call function) {
    guard({name, typeid(*this)}, [&] { (this->*function)(); });
}

} // namespace jade
