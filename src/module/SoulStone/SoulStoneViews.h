#pragma once

#include "component/CellList.h"
#include "engine/nodes/ScriptBehaviour.h"
#include "manager/EventManager.h"
#include "module/SoulStone/SoulStoneProxy.h"

#include <functional>
#include <map>

namespace jade {

class UISprite;

/// A part of the soul-stone window, on the window's own node. The parts share the choice of part and stone
/// through `SoulStoneProxy` and speak to each other only through events, which each hears from its `onInit`
/// until the window hides.
class SoulStoneView : public ScriptBehaviour {
public:
    virtual void onInit() = 0;

protected:
    template <class... Args>
    void listen(const Event<Args...>& event, EventManager::Listener<Args...> listener) {
        EventManager::AddModuleListener(event, listener);
        undo_.push_back([event, listener] { EventManager::RemoveModuleListener(event, listener); });
    }
    /// Hears the window hide, and then `clearEvent`.
    void listenUntilHidden();
    /// Stops listening. A part that borrows from a pool gives it back here too.
    virtual void clearEvent();

private:
    std::vector<std::function<void()>> undo_;
};

/// The ten parts, each with its lock or its total level, and a marker where some stone can advance now.
class SoulStoneBody : public SoulStoneView {
public:
    void onInit() override;

private:
    void updateView();
    void checkUnlock(int part);
    void updateUp(int part);
    void onBodyClick(int part);
    void markShown();
    Node& button(int part) const;

    /// Nothing for an open part, else its lock text. Empty until the first draw.
    std::map<int, std::optional<std::string>> bodyStates_;
    bool firstEnter_ = true;
};

/// The five stones of the part on show. A draw picks the stone whose turn it is.
class SoulStoneActive : public SoulStoneView {
public:
    void onInit() override;

private:
    void updateView();
    void updateStone(int part, int type);
    /// `fromNext` is the move after a step, which never complains of a locked stone.
    void onStoneClick(int type, bool fromNext = false);
    void onActiveClick(int type);
    void gotoNextStone();
    void show(int type);
    void markShown();
    Node& button(int type) const;

    std::map<int, SoulStoneProxy::StoneState> stoneStates_;
    std::optional<int> viewStone_;
    std::optional<int> lastViewId_;
};

/// The stone on show: this level against the next, the material of the step, and the button that takes it.
class SoulStoneUp : public SoulStoneView {
public:
    void onInit() override;

private:
    void updateViewData();
    void onBagChange();
    void onStoneUpClick();
    void playEffect(bool activated);
    bool isPlaying() const;
    void clearEvent() override;

    Ref<UISprite> effect_;
};

/// What each kind of stone gives, summed over the ten parts.
class SoulStoneAttr : public SoulStoneView {
public:
    void onInit() override;

private:
    void updateViewData();
};

/// The bonus tiers of the total level, laid out once and coloured by the total at each showing. It hides at
/// the next click anywhere.
class SoulStoneAttachAttr : public SoulStoneView {
public:
    void onInit() override;

private:
    struct Line {
        int tier = 0;
        int type = 0; ///< 0 for the tier's title.
    };

    void onAttachAttrClick();
    void fill();
    void hidePopup();

    RowList texts_;
    std::vector<Line> lines_;
};

} // namespace jade
