/*
 * Joins keyboard, pointer and input method events to a TextEditor and shows the result in the
 * child label. Each handler changes the editor and then calls edited(), which tells listeners of a
 * changed text, or show() when only the look or the caret can differ. show() puts the unfinished
 * composition into the displayed text only, so text_ never contains it. Scrolling and marks come
 * last, since both measure the label's new text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf8.h"
#include "engine/ui/EditMarks.h"
#include "engine/ui/Text.h"

namespace jade {

using enum PointerEventType;

Text& InputField::label() const {
    return find<Text>("Text");
}

void InputField::setText(std::string_view text) {
    editor_.assign(text);
    edited();
}

void InputField::setTextWithoutNotify(std::string_view text) {
    editor_.assign(text);
    // Taken back from the editor, which may have altered the text by its rules. Updating text_
    // here also keeps the next edited() from reporting this change.
    text_ = unicode::encode(editor_.characters());
    show();
}

void InputField::setRules(const TextEditor::Rules& rules) {
    editor_.rules = rules;
    // The text itself is not checked again, but wrapping and scrolling depend on multiLine.
    show();
}

void InputField::focus() {
    Keyboard::instance().setFocus(this);
    if (isNull()) return; // The end of another field's edit may have closed the window.
    editor_.moveTo(editor_.characters().size());
    show();
}

bool InputField::wants(PointerEventType type, const Pointer&) const {
    return interactable && (type == PointerDown || type == PointerClick || type == Drag);
}

void InputField::onPointer(PointerEventType type, const Pointer& pointer) {
    // The press has already placed the caret, so the click has nothing to add. During a
    // composition the caret must stay where the composed text is shown.
    if (type == PointerClick || !composition_.empty()) return;
    // Read before the focus is taken: a press with Shift extends the selection only in a field
    // that was already being edited.
    const bool select = type == Drag || (isFocused() && Keyboard::instance().isDown(Key::Shift));
    Keyboard::instance().setFocus(this);
    const Node& box = label().node();
    // letterAt counts from the top left corner of the text's box.
    editor_.moveTo(label().block().letterAt(box.toLocal(pointer.position) - box.rect().at({0, 1})), select);
    show();
}

void InputField::onKey(Key key) {
    if (!composition_.empty()) return; // The keys belong to the input method.
    Keyboard& keyboard = Keyboard::instance();
    if (key == Key::Escape || (key == Key::Return && !rules().multiLine)) return keyboard.setFocus(nullptr);

    if (key == Key::Return)
        editor_.insert("\n");
    else if (key == Key::Backspace)
        editor_.eraseBackward();
    else if (key == Key::Delete)
        editor_.eraseForward();
    else if (key >= Key::Left && key <= Key::End)
        moveCaret(key, keyboard.isDown(Key::Shift));
    else if (keyboard.isDown(Key::Control))
        onShortcut(key);
    edited();
}

void InputField::onShortcut(Key key) {
    Keyboard& keyboard = Keyboard::instance();
    if (key == Key('a')) editor_.selectAll();
    if (key == Key('v')) editor_.insert(keyboard.readClipboard());
    // A password can be neither copied nor cut, as cutting would put it on the clipboard too.
    if ((key == Key('c') || key == Key('x')) && editor_.hasSelection() && !password) {
        keyboard.writeClipboard(editor_.selectedText());
        if (key == Key('x')) editor_.eraseBackward();
    }
}

void InputField::moveCaret(Key key, bool select) {
    if (key == Key::Left) return editor_.moveLeft(select);
    if (key == Key::Right) return editor_.moveRight(select);

    TextBlock& block = label().block();
    const Rect caret = block.caretAt(editor_.caret());
    // Aiming from the middle of the caret's height lands inside the neighbouring line after one
    // pitch. Home and End keep the height and go as far sideways as possible, so letterAt stays on
    // the same line.
    Vec2 target = caret.center();
    if (key == Key::Up) target.y += block.linePitch();
    if (key == Key::Down) target.y -= block.linePitch();
    if (key == Key::Home) target.x = Rect::everything().min.x;
    if (key == Key::End) target.x = Rect::everything().max.x;
    editor_.moveTo(block.letterAt(target), select);
}

void InputField::onText(std::string_view text) {
    // The entered text takes the place of the composition, which would otherwise be shown beside
    // it.
    composition_.clear();
    compositionCaret_ = 0;
    editor_.insert(text);
    edited();
}

void InputField::onComposition(std::string_view text, int caret) {
    composition_ = unicode::decode(text);
    // The caret is held within the composition: with four characters, -1 becomes 0 and 9 becomes
    // 4.
    compositionCaret_ = std::min<std::size_t>(std::max(caret, 0), composition_.size());
    // The selection is erased as typing would do, and its positions then need no shift for the
    // inserted composition.
    if (!composition_.empty() && editor_.hasSelection()) editor_.eraseBackward();
    edited();
}

void InputField::onFocusLost() {
    composition_.clear();
    compositionCaret_ = 0;
    editor_.moveTo(0);
    show();
    // Comes last, when the field is already in its resting state, because a listener may close the
    // window.
    onEndEdit();
}

Rect InputField::caretRect() const {
    const Node& box = label().node();
    const Rect caret = label().block().caretAt(shownCaret());
    const Vec2 corner = box.rect().at({0, 1});
    return box.toWorld().bounds({corner + caret.min, corner + caret.max});
}

void InputField::edited() {
    std::string text = unicode::encode(editor_.characters());
    // exchange returns the old text, so the comparison is between old and new. The listeners get
    // the local copy, which stays intact if one of them sets the text again.
    const bool changed = std::exchange(text_, text) != text;
    show();
    if (changed) onValueChanged(text);
}

void InputField::show() {
    std::u32string shown = editor_.characters();
    shown.insert(editor_.caret(), composition_);
    // Replaced one for one, so caret and selection positions still fit the shown text.
    if (password) std::ranges::fill(shown, U'•');

    Text& text = label();
    TextStyle style = text.style();
    style.markup = false;
    style.wrap = rules().multiLine;
    // What is typed stays where it was typed, the last character too.
    style.fillLines = true;
    text.setStyle(style);
    text.setText(unicode::encode(shown));
    if (Node* placeholder = find("Placeholder")) placeholder->SetActive(shown.empty());
    scrollToCaret();
    showMarks();
}

void InputField::scrollToCaret() {
    // The text's box grows to hold all of it, to the right or downward, and slides behind its parent.
    Text& text = label();
    Node& box = text.node();
    const Vec2 room = box.parent()->getSize();
    Vec2 position = box.anchoredPosition();
    box.stretchOverParent();
    box.setPivot({0, 1});
    if (!(room.x > 0)) return; // Not laid out yet.
    // What does not fit becomes extra size: a text 130 wide in a room of 100 hides 32, with 2 of
    // it for the caret after the last letter.
    const Vec2 hidden = rules().multiLine
                            ? Vec2(0, std::max(text.preferredHeight() - room.y, 0.f))
                            : Vec2(std::max(text.preferredWidth() + EditMarks::caretWidth - room.x, 0.f), 0);
    box.setSizeDelta(hidden);
    if (!isFocused()) return;

    const Rect caret = text.block().caretAt(shownCaret());
    // Moves only as far as the caret needs. With a room of 100 and the caret at 130, position 0
    // becomes -32; when the caret goes back to 10, it becomes -10.
    position.x = std::min(std::max(position.x, -caret.min.x), room.x - caret.max.x - EditMarks::caretWidth);
    // The same for height, where caret positions are negative below the top and a positive offset
    // slides the text up.
    position.y = std::max(std::min(position.y, -caret.max.y), -room.y - caret.min.y);
    // Without this clamp a gap could open beside the text after it gets shorter.
    box.setAnchoredPosition({std::clamp(position.x, -hidden.x, 0.f), std::clamp(position.y, 0.f, hidden.y)});
}

void InputField::showMarks() {
    if (!isFocused()) return EditMarks::removeFrom(label());
    EditMarks::on(label()).show({editor_.selectionBegin(), editor_.selectionEnd()},
                                {editor_.caret(), editor_.caret() + composition_.size()}, shownCaret());
}

} // namespace jade
