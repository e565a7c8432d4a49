#pragma once

#include "engine/core/Context.h"
#include "module/guild/GuildModelView.h"
#include "store/Attributes.h"
#include "store/Enums.h"
#include "wire/ServerMessages.h"

#include <optional>

namespace jade {

using GuildListRecord = server::GuildListRecord;
using GuildMemberRecord = server::GuildMemberRecord;
using GuildApplicantRecord = server::guildViewApply::ListEntry;
using GuildAutoAdmit = server::guildQueryMember::SetVipAutoIn;
using GuildSelfRecord = server::guildQueryInfo;

/// How far a guild is through its level.
struct GuildExp {
    std::optional<std::string> text; ///< None at the top level.
    double fill = 0;
    bool isComplete = false;
};

/// What the client knows of guilds: the player's own, its members and applicants, and the list of all. The
/// guild's messages fill it; the windows read it and drop the lists that they are about to ask for again.
class GuildProxy : public Singleton<GuildProxy> {
public:
    GuildProxy();

    static const GuildSelfRecord* getSelfGuildData();
    static bool isExistSelfGuildData() { return getSelfGuildData() != nullptr; }
    static void setSelfGuildData(GuildSelfRecord record);
    static void clearSelfGuildData();

    /// Sorted: the higher level first, then the more members, then the higher leader.
    static void setAllGuildData(std::vector<GuildListRecord> list);
    static std::size_t getAllGuildDataLen();
    /// From 1; null without a list or past its end.
    static const GuildListRecord* getAllGuildDataByIndex(std::size_t index);
    static bool isExistAllGuildData() { return getAllGuildDataLen() > 0; }
    static void clearAllGuildData();

    /// Sorted: those online first, then by office, then the higher level.
    static void setGuildMemberData(std::vector<GuildMemberRecord> list, GuildAutoAdmit autoAdmit);
    static const std::vector<GuildMemberRecord>& getGuildMembers();
    static std::size_t getGuildMemberLen() { return getGuildMembers().size(); }
    static const GuildMemberRecord* getGuildMemberDataByIndex(std::size_t index);
    static const GuildMemberRecord* getMemberDataById(std::string_view id);
    static bool isExistGuildMemberData() { return getGuildMemberLen() > 0; }
    static void clearGuildMemberData();
    static const GuildAutoAdmit& getGuildAudoEnterData();

    static void setWaitAgreeApplyData(std::vector<GuildApplicantRecord> list);
    static std::size_t getWaitAgreeApplyDataLen();
    static const GuildApplicantRecord* getWaitAgreeApplyDataByIndex(std::size_t index);
    static bool isExistWaitAgreeApplyData() { return getWaitAgreeApplyDataLen() > 0; }
    static void clearApplyListData();
    /// Whether the applicants must be asked for again; true until a list has arrived.
    static bool getIsReqApplyList();
    static void setIsReqApplyList(bool isReq);
    /// True until the first list of applicants since start or logout.
    static bool getFirstApplyList();
    static void setFirstApplyList(bool isFirst);

    static bool isShowApplyPanel();
    static void setShowApplyPanel(bool show);
    static bool isShowGuildPanel();
    static void setShowGuildPanel(bool show);

    static std::int64_t getGuildCreateGold();
    static std::int64_t getCreateExpendMoney() { return getGuildCreateGold(); }
    static bool isCreateGuildMoneyAmple();
    static bool isLeader();

    /// Empty, with a log line, for an office that has no row.
    static std::string getOfficeName(int officeId);
    static std::string getOfficeColor(int officeId);
    static GuildExp getGuildExp(int lv, std::int64_t curExp);
    /// None, with a log line, for a level that has no row.
    static std::optional<int> getGuildMaxPlayer(int lv);
    static std::optional<int> getGuildNextMaxPlayer(int lv);
    /// The bonus lines of a level, each pair of a minimum and a maximum on one line.
    static AttrLines getAddAttr(int lv);

    static std::vector<int> getAudoEnterGuildLv();
    static std::vector<int> getAudoEnterGuildVip();
    /// The text of the option at that position from 1, and the position used: the first for one that the
    /// list lacks.
    static std::pair<std::string, int> getAudoEnterlvByIndex(int index);
    static std::pair<std::string, int> getAudoEnterVipLvByIndex(int index);

    static void addModelView(GuildModelView& view);
    /// The guild window closes: its views let go, and the lists are forgotten.
    static void clearData();
    /// At logout.
    static void gameClearData();

private:
    std::optional<GuildSelfRecord> selfGuildData_;
    std::vector<GuildListRecord> allGuildData_;
    std::vector<GuildMemberRecord> selfGuildMemberData_;
    GuildAutoAdmit guildAudoEnterData_;
    std::vector<GuildApplicantRecord> selfWaitAgreeApplyData_;
    std::optional<bool> isReqApplyList_;
    bool isFirstApplyList_ = true;
    bool isShowApply_ = false;
    bool isShowGuild_ = false;
    std::vector<Ref<GuildModelView>> modelViews_;
};

} // namespace jade
