#pragma once

#include "engine/nodes/ScriptBehaviour.h"

namespace jade {

/// A script on a tree that was built from a UI template.
class UIBase : public ScriptBehaviour {
protected:
    /// A new T on a new copy of the template at `T::uiPath`, at the top of the tree.
    template <class T, class... Args>
    static T& build(Args&&... args) {
        return instantiate(T::uiPath).template addComponent<T>(std::forward<Args>(args)...);
    }

private:
    static Node& instantiate(std::string_view uiPath);
};

/// The base of whatever there are many of: a row of a list, an item slot, a toast.
///
///     class MailItem : public Cell<MailItem> {
///     public:
///         static constexpr auto uiPath = "UI/Prefab/mail/MailItem";
///         void onInit(const Mail& mail);
///     };
template <class T>
class Cell : public UIBase {
public:
    /// `Awake` has run when this returns. The owner places the cell, and fills it, by custom with `onInit`.
    template <class... Args>
    static T& create(Args&&... args) {
        return build<T>(std::forward<Args>(args)...);
    }
};

} // namespace jade
