/*
 * Turns key and text reports into calls on the focused typing handler or into bits per key that
 * other code polls. Down bits last until the key goes up. Pressed and released bits last until
 * endFrame, so that has to run after the frame's readers. Calls into a handler go through guard.
 */
#include "engine/input/Keyboard.h"

#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/nodes/Component.h"

#include <cctype>

namespace jade {

// A single letter or digit is its own key, so "W" becomes Key('w'). Other names need an entry in
// the table; "" and "-" give nothing.
std::optional<Key> keyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> names[] = {
        {"backspace", Key::Backspace},
        {"tab", Key::Tab},
        {"return", Key::Return},
        {"enter", Key::Return},
        {"keypad enter", Key::Return},
        {"escape", Key::Escape},
        {"space", Key::Space},
        {"delete", Key::Delete},
        {"left", Key::Left},
        {"right", Key::Right},
        {"up", Key::Up},
        {"down", Key::Down},
        {"home", Key::Home},
        {"end", Key::End},
        {"shift", Key::Shift},
        {"left shift", Key::Shift},
        {"right shift", Key::Shift},
        {"ctrl", Key::Control},
        {"left ctrl", Key::Control},
        {"right ctrl", Key::Control},
    };
    std::string lower(name);
    for (char& character : lower)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0]))) return Key(lower[0]);
    for (const auto& [known, key] : names)
        if (known == lower) return key;
    return std::nullopt;
}

// focus_ changes before onFocusLost runs, so a handler that asks for the focus there sees the new
// one.
void Keyboard::setFocus(Component* component) {
    if (focus_ == component) return;
    TypingHandler* const previous = typingHandler();
    focus_ = component;
    if (previous) guard({"end of edit"}, [&] { previous->onFocusLost(); });
}

TypingHandler* Keyboard::typingHandler() const {
    return dynamic_cast<TypingHandler*>(focus_.get());
}

void Keyboard::keyDown(Key key) {
    TypingHandler* const handler = typingHandler();
    // Tested before isDown, so a handler gets each repeat of a held key, and no bit is set for it.
    if (handler && key != Key::Shift && key != Key::Control) {
        guard({"key"}, [&] { handler->onKey(key); });
        return;
    }
    if (isDown(key)) return;
    down_[index(key)] = pressed_[index(key)] = true;
    Input::instance().keyToSelected(key);
}

void Keyboard::keyUp(Key key) {
    // A press that went only to a handler set no down bit, so its end reports no release.
    if (isDown(key)) released_[index(key)] = true;
    down_[index(key)] = false;
}

void Keyboard::type(std::string_view text) {
    if (TypingHandler* handler = typingHandler()) guard({"typing"}, [&] { handler->onText(text); });
}

void Keyboard::compose(std::string_view text, int caret) {
    if (TypingHandler* handler = typingHandler())
        guard({"typing"}, [&] { handler->onComposition(text, caret); });
}

void Keyboard::endFrame() {
    pressed_.reset();
    released_.reset();
    if (focus_ && !focus_->node().isShown()) setFocus(nullptr);
}

} // namespace jade
