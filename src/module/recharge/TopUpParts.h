#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "engine/render/Texture.h"

namespace jade {

class Button;
class UISprite;

/// Greys a button out and lets no tap through, or the opposite.
void setGreyed(Button& button, bool isGreyed);
/// Puts the looping glow of the top-up windows behind a button's caption.
void glowBehind(Button& button);
/// Plays a looping effect at a place of `parent`, in the one sprite that the window keeps there.
void showEffect(Ref<UISprite>& effect, Node& parent, std::string_view sheet, Vec2 place);

/// The item slots of a gift on the gilded ground of the top-up windows. The slots come from the common pool
/// and go back to it with their own ground and place, as other windows take them from there too.
class GiftSlots {
public:
    /// Replaces the slots with one for each record, as the last children of `row`.
    template <class Records>
    void fill(Node& row, const Records& records) {
        clear();
        for (const auto& record : records) decorate(slots_.add(row)).onInit(record);
    }
    void clear();

    std::size_t size() const { return slots_.size(); }

private:
    Grid& decorate(Grid& slot);

    CellList<Grid> slots_{TYPE_GRID};
    std::vector<std::pair<Ref<Grid>, SpritePtr>> grounds_;
};

} // namespace jade
