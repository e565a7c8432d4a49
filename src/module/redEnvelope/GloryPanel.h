#pragma once

#include "component/CellList.h"
#include "component/UIBase.h"
#include "component/Window.h"
#include "wire/ServerMessages.h"

namespace jade {

/// A donation rank of the glory ladder, filled or waiting for a donor.
struct TitleRankEntry {
    int rank = 0;
    std::string playerName, playerId;
};

/// A row of the glory ladder.
class GloryItem : public Cell<GloryItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/redEnvelope/GloryItem";
    void onInit(int rank, const std::string* holder);
};

inline constexpr PoolType<GloryItem> TYPE_GLORY_ITEM{"TYPE_GLORY_ITEM"};

/// The donation window beside the pool: the amount to give, what the player has given, and the donors who
/// hold the ten glory ranks.
class GloryPanel : public Window<GloryPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/redEnvelope/Glory";

    void redpacketReqInfo(const server::redpacketReqInfo& message);
    const std::vector<TitleRankEntry>& playerRank() const { return playerRank_; }

    /// Whole numbers of gold from 1 up to what the request can carry; nothing otherwise.
    static std::optional<std::int64_t> donation(std::string_view text);

private:
    void onInit() override;
    void onHide() override;
    void onDonate();

    std::int64_t donateNum_ = 0;
    std::vector<server::redpacketReqInfo::DonateRankEntry> donateRank_;
    std::vector<TitleRankEntry> playerRank_;
    CellList<GloryItem> rows_{TYPE_GLORY_ITEM};
};

/// The tip box of a glory title: its picture, what it adds and the donation that it needs.
class CommonTipsBox : public Window<CommonTipsBox> {
public:
    static constexpr auto uiPath = "UI/Prefab/redEnvelope/CommonTipsBox";
    static constexpr auto shownOn = UILayer::topLayer;

    /// Shows the box for a step of the ladder: 0 for every donor, 1 to 10 for the ranks.
    static void open(int key);

private:
    void onShow() override;
    void onCell(int key);
    /// Moves the box up or down a little where an edge of it would cut a line of the windows beneath.
    void standClear();
};

} // namespace jade
