#pragma once

#include "component/UIBase.h"
#include "engine/core/Color.h"
#include "module/nameBar/NameBarManager.h"

namespace jade {

class Base;
class Image;
class Text;
class UISprite;

/// A label on the bar layer that follows an object of the map. The object takes one when it comes into view,
/// and gives it back when it leaves.
class NameBarBase : public UIBase {
public:
    void update(const Base& object);
    void pushInstance();
    /// Takes a fraction. A bar without health ignores it.
    void setHp(double rate);

protected:
    static constexpr Color defaultColor = Color::rgb(0xfa9725);

    explicit NameBarBase(NameBarKind kind, double raise = 10) : kind_(kind), raise_(raise) {}

    /// Null when too many of T's kind are in use.
    template <class T>
    static T* pop(bool notLimit = false) {
        return static_cast<T*>(NameBarManager::pop(
            T::kind, []() -> NameBarBase& { return build<T>(); }, notLimit));
    }
    void Awake() override;
    /// Plays a looping sheet at a place on the bar, on `effect` if that has a sprite already.
    void showEffect(Ref<UISprite>& effect, std::string_view sheet, Vec2 position);
    static void removeEffect(Ref<UISprite>& effect);

    Ref<Text> text_;

private:
    NameBarKind kind_;
    double raise_; ///< Above the top of the object.
    Ref<Image> imgHp_;
};

} // namespace jade
