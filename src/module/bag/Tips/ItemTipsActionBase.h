#pragma once

#include "engine/nodes/ScriptBehaviour.h"
#include "module/bag/Tips/ItemTipsViewData.h"

namespace jade {

class UISprite;

/// What the two bodies of the item tips share: the header, and the frame around what they show.
class ItemTipsActionBase : public ScriptBehaviour {
public:
    /// Fills the window and sizes it. The request has its `config`.
    void view(const ItemTipsViewData& request, bool hasButtons);
    virtual void clearData();

protected:
    virtual void viewContent() = 0;

    const ItemTipsViewData& request() const { return request_; }
    const ItemRecord& item() const { return *request_.itemData; }
    const ItemRow& row() const { return *request_.config; }

    void setTypeLabel(std::string_view label);
    /// Shows one of the header's optional lines.
    void showLine(std::string_view name, std::string_view value, bool isMet = true);
    /// What the header, the buttons and the margin take of the window's height.
    float frameHeight() const;
    void setBodyHeight(float height);

private:
    void viewCommon();
    void viewIcon();
    void viewRequirement();
    void viewTimeLeft();

    ItemTipsViewData request_;
    bool hasButtons_ = false;
    Ref<UISprite> qualityEffect_;
};

} // namespace jade
