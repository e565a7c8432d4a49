#pragma once

#include "engine/core/Context.h"
#include "engine/core/Geometry.h"

#include <bitset>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace jade {

/// Letters and digits are their lower-case characters: `Key('w')`.
enum class Key : unsigned char {
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
};

/// Reads "w", "7", "left" or "Escape".
std::optional<Key> keyNamed(std::string_view name);

/// A component that takes what is typed while it has the focus.
class TypingHandler {
public:
    virtual void onKey(Key key) = 0;
    virtual void onText(std::string_view text) = 0;
    /// What the input method has composed so far, and its caret in characters. Empty when composing ends.
    virtual void onComposition(std::string_view text, int caret) = 0;
    virtual void onFocusLost() = 0;
    /// On the canvas. The input method puts its list of candidates beside it.
    virtual Rect caretRect() const = 0;

protected:
    ~TypingHandler() = default;
};

class Component;

class Keyboard : public Singleton<Keyboard> {
public:
    /// While a field has the focus, keys other than Shift and Control read as up.
    bool isDown(Key key) const { return down_[index(key)]; }
    bool wasPressed(Key key) const { return pressed_[index(key)]; }
    bool wasReleased(Key key) const { return released_[index(key)]; }

    /// Gives the focus to a component that is a TypingHandler, or to nobody. It also loses the focus when it
    /// is hidden, and when the pointer goes down anywhere else.
    void setFocus(Component* component);
    Component* focus() const { return focus_.get(); }
    TypingHandler* typingHandler() const;

    /// A window connects these to the system's clipboard.
    std::function<std::string()> readClipboard = [this] { return clipboard_; };
    std::function<void(const std::string&)> writeClipboard = [this](const std::string& text) {
        clipboard_ = text;
    };

    // What a window, or a test, reports

    /// Again for each repeat of a held key.
    void keyDown(Key key);
    void keyUp(Key key);
    void type(std::string_view text);
    void compose(std::string_view text, int caret);
    void endFrame();

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    std::bitset<256> down_, pressed_, released_;
    Ref<Component> focus_;
    std::string clipboard_;
};

} // namespace jade
