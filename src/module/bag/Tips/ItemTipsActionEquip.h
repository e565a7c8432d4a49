#pragma once

#include "module/bag/Tips/ItemTipsActionBase.h"
#include "module/bag/Tips/TipsList.h"

namespace jade {

class ScrollView;
struct SuitTip;

/// The body of the tips for equipment. Its attribute list scrolls when the window would outgrow the screen.
class ItemTipsActionEquip : public ItemTipsActionBase {
public:
    void clearData() override;

private:
    void Awake() override;
    void viewContent() override;

    void viewWearer();
    void viewStars();
    void viewSpirit();
    void addBaseAttributes();
    void addLuck();
    void addRefinedAttributes();
    void addRefiningSet();
    void addSoulStones();
    void addSuits();
    void addSuit(const SuitTip& suit);
    void viewDescriptions();
    void calSize();
    void sortPos();

    bool isWorn() const;
    /// Null for the player's own pieces.
    const ItemList* otherWearersList() const;

    TipsList attributes_, descriptions_;
    Ref<Node> stars_, spirit_, descriptionLine_;
    Ref<ScrollView> list_;
};

} // namespace jade
