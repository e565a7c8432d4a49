#pragma once

#include "component/QualityColor.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace jade {

/// How a tab bar colours its captions.
struct TabCaptions {
    std::string_view path; ///< Of the text below each toggle. Without one the captions are left alone.
    Color selected = QualityColor::setToggleColor(true);
    Color other = QualityColor::setToggleColor(false);
    std::string_view alsoPath = {}; ///< Of a second text, which only some of the toggles have.
};

/// The tabs of a window, each known by a key. A tap and `select` take the same road: the toggles and their
/// captions are set, and then the window hears of it, once.
///
///     TabBar<Page> tabs_{{this, &Guild::showPage}, {"Label"}};
///     ...
///     tabs_.add(Page::Members, find<Toggle>("members"));   // in onInit
///     tabs_.select(Page::Members);                         // in onShow
template <class Key>
class TabBar : public Object {
public:
    explicit TabBar(Callback<Key> onSelect, TabCaptions captions = {})
        : onSelect_(std::move(onSelect)), captions_(captions) {}

    /// Takes the place of the toggle's listeners.
    void add(Key key, Toggle& toggle) {
        tabs_.push_back({key, toggle});
        toggle.setClick(this, [this, key](bool isOn) {
            if (isOn) select(key);
        });
    }
    /// The window hears of it even when that tab is the selected one already.
    void select(Key key) {
        for (const Tab& tab : tabs_) mark(*tab.toggle, tab.key == key);
        onSelect_(key);
    }

private:
    struct Tab {
        Key key;
        Ref<Toggle> toggle;
    };

    void mark(Toggle& toggle, bool isSelected) const {
        toggle.setIsOnWithoutNotify(isSelected);
        if (captions_.path.empty()) return;
        const Color color = isSelected ? captions_.selected : captions_.other;
        toggle.find<Text>(captions_.path).setColor(color);
        if (Node* also = captions_.alsoPath.empty() ? nullptr : toggle.find(captions_.alsoPath))
            also->get<Text>().setColor(color);
    }

    Callback<Key> onSelect_;
    TabCaptions captions_;
    std::vector<Tab> tabs_;
};

} // namespace jade
