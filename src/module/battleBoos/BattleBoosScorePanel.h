#pragma once

#include "module/battleBoos/BattleBoosTab.h"

#include <map>

namespace jade {

class UISprite;

/// The hub's boss-score tab: the ladder of levels on four pages, with the one level that may be bought next,
/// the score and the attributes of the level reached, and the trade of a character level for score.
class BattleBoosScorePanel : public BattleBoosTabOf<BattleBoosScorePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/BattleBoos/BattleBossScorePanel";
    static constexpr int typeMaxValue = 4;
    static constexpr int dotsAPage = 12;

    void onInit() override;
    void recovery(std::optional<BoosShowType> showType) override;
    void hide() override;
    void clearData() override;

    /// The page shown, from 1; -1 before the ladder is drawn.
    int viewType = -1;
    /// The last page that the right arrow reaches.
    int viewMaxValue = 1;
    /// Whether the character may trade a level for score, and else why not; from the last trade data.
    bool isConvert = false;
    std::string dec;
    /// The glow on the one level that may be bought, and those on the levels reached, by level.
    Ref<UISprite> completeEffect;
    std::map<int, Ref<UISprite>> enableEffects;

private:
    void updateBossScore();
    void updateBoosScoreChange();
    void updateConvertData();
    void drawScore();
    void drawAttributes();
    void showPage();
    void turnPage(int by);
    void moveCompleteEffect(Node* button);
    void onBuyScore();
    void onExchange();
};

} // namespace jade
