/*
 * Appends a click listener that carries its own text to a toggle if the node has one, and
 * otherwise to its button.
 */
#include "module/common/AppendClick.h"

#include "component/Widgets.h"
#include "engine/core/Failure.h"

namespace jade {

void AppendClick::create(const Node* control, std::string data, Callback<const std::string&> callback) {
    ensure(control, "空对象: there is no control to append the click {} to", data);
    // The closure owns the text and the callback, so both live on after create returns.
    const auto notify = [data = std::move(data), callback = std::move(callback)] { callback(data); };
    if (auto* toggle = control->getComponent<Toggle>()) {
        toggle->addClick([notify](bool on) {
            if (on) notify();
        });
    } else {
        control->get<Button>().addClick(notify);
    }
}

} // namespace jade
