#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/wing/WingTables.h"

#include <cstdint>

namespace jade {

/// The window in which the wing is trained: the wing worn and the next one, the blessing gathered towards
/// the next, and the feathers that one training costs. Training goes once a tap, or on its own every tenth
/// frame until the wing rises a level. The server's wing replies open and redraw it.
class WingPanel : public Window<WingPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Wing/Wing";

    /// Takes the level and the blessing that the server reports. The plain reply (every opening) turns the
    /// auto-buy toggle off; the reply to a training plays the effect of a level that rose.
    void setWing(int wingLv, std::int64_t wingBless, bool isUpdate = false);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;
    void Update() override;

    void refreshUI();
    void showWing(std::string_view block, std::string_view attrBlock, int level, const WingRow& row);
    void refreshAttribute(RowList& lines, const WingRow& row);
    void showTrainLabel();
    /// One training: with auto-buy the currency buys what the feathers lack.
    void onStart();
    /// Starts or ends training on its own.
    void onTrain();
    void onAutoBuy(bool on);
    void onClose();
    void stopTraining();

    /// The row that the cost and the goal come from, or null where the level has none.
    RowPtr<WingRow> currentRow() const;
    bool hasFeathers(const WingRow& row) const;
    bool hasCurrency(const WingRow& row) const;
    /// Read from the toggle each time, so that what is sent always says what the box shows.
    int autoBuy() const;

    int wingLv_ = 0;
    std::int64_t wingBless_ = 0;
    int topLevel_ = 0;
    bool autoTraining_ = false;
    int targetLevel_ = 0;
    RowList currAttr_, nextAttr_;
};

} // namespace jade
