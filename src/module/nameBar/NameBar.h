#pragma once

#include "module/nameBar/NameBarBase.h"

namespace jade {

class ObjHuman;

/// A player's title, guild and name, with health, inner force and the marks of what they have won.
class NameBar : public NameBarBase {
public:
    static constexpr auto uiPath = "UI/Prefab/NameBar";
    static constexpr NameBarKind kind = NameBarKind::Player;

    NameBar() : NameBarBase(kind) {}
    static NameBar* popInstance(bool notLimit) { return pop<NameBar>(notLimit); }

    void init(const ObjHuman& player, Color color = defaultColor);
    void setNg(double rate);
    /// Takes the title's effect and the suit's marks away.
    void removeEffectTitle();

private:
    void Awake() override;
    void showSuit(const std::string& suitId);

    Ref<Image> imgNg_;
    Ref<Image> imgTaozhuang_;
    Ref<UISprite> titleEffect_;
    Ref<UISprite> suitEffect_;
    std::string suitShown_;
};

} // namespace jade
