#pragma once

#include "engine/core/Context.h"
#include "store/PlayerRecord.h"
#include "store/Suits.h"
#include "wire/Forward.h"

namespace jade {

/// What the client knows of its own character. The setters are for the message handlers: each also tells the
/// windows that show the value. Before a login they throw, as `player()` does.
class PlayerManager : public Singleton<PlayerManager> {
public:
    /// Throws when no role is logged in.
    static const PlayerRecord& player() { return editPlayer(); }
    /// For the messages that write a field which has no setter.
    static PlayerRecord& editPlayer();
    /// Null when no role is logged in.
    static const PlayerRecord* getPlayerData();
    static std::optional<std::string> getRoleId();

    /// Builds the record, or renews it after a reconnect, and asks for the attributes. The server day, the
    /// guild's level and the office are set apart.
    static void setPlayer(const server::pfLogin& reply);
    /// Forgets the role.
    static void cleanUp();

    /// The server's clock, in Unix seconds.
    static std::int64_t getServerTime();
    /// The day since the server opened; absent before a login.
    static std::optional<std::int64_t> getServerDay();
    /// The same, with 0 before a login.
    static std::int64_t serverDay() { return getServerDay().value_or(0); }
    static void setServerDay(std::int64_t day);

    static void setMoney(std::int64_t money);
    static void setBindMoney(std::int64_t bindMoney);
    static void setGlod(std::int64_t gold);
    static void setBindGlod(std::int64_t bindGold);
    static void setName(std::string name);
    static void setVipLv(int vipLv);
    static void setZhuan(std::int64_t zhuan);
    static void setdigsscore(std::int64_t num);
    /// The material of a furnace area. Any other area is ignored.
    static void setFurnaceConsumeNum(Area bodyId, std::int64_t value);

    /// The spirit points. Until they have arrived it gives 0 and asks the server.
    static std::int64_t getNimbus();
    static void setNimbus(std::int64_t value);

    static void taskFuBenNum(int num, int totalNum);
    static void taskSwlcNum(int num, int totalNum);
    static int getTaskFuBenNum();
    static int getTaskFuBenTotalNum();
    static int getSwlcNum();
    static int getswlcTotalNum();

    /// Puts a question of the server's to the player. Only a yes is answered.
    static void serverShowMsg(const std::string& str);

    static void setGuildName(std::string name);
    static void setGuildLv(int lv);
    static void setGuildOffice(GuildOffice office);
    static bool isExistGuild();
    /// The leader or a vice-leader.
    static bool isGuildLeader();
    /// The leader alone.
    static bool isGuildBoss();
    static std::string getGuildName();

    /// The worn pieces in the order of their arrival; null until the first list.
    static const ItemList* equipList();
    static ItemPtr getEquipByArea(Area areaId, int posId = 1);
    static void setEquipList(const std::vector<EquipSlot>& list);
    static void updateEquipList(const std::vector<EquipSlot>& list);
    /// Only the area and the position of each entry matter.
    static void delEquipList(const std::vector<EquipSlot>& list);

    /// The counts of another player's worn list, or the player's own for null.
    static SuitCounts suitCounts(const ItemList* list = nullptr);
    static SuitTiers Suit(Job job, const ItemList* list = nullptr);

    struct AttrOffset {
        double change = 0;                     ///< Of a rate, in percent.
        std::optional<std::int64_t> maxChange; ///< Of the upper half of a pair.
    };
    static void setRoleAttr(const AttrBlock& attr);
    /// From the stored attributes to `newAttr`; absent when none are stored.
    static std::optional<AttrOffset> calAttrOffset(const Property& property, const AttrBlock& newAttr);

    /// The first worn fashion piece of each kind.
    static std::optional<std::string> getFashionClothId();
    static std::optional<std::string> getFashionWeaponId();
    static std::optional<std::string> getFashionFootprint();

    /// Empty for anything but the three classes.
    static std::string_view getJobName(Job jobId);

private:
    static void promptAttrChange(const AttrBlock& newAttr);
    ItemList& wornPieces();
    void compTaoZhuangEquipNum();

    std::optional<PlayerRecord> player_;
    std::optional<std::int64_t> serverDay_;
    std::optional<std::int64_t> nimbus_;
    std::optional<ItemList> equipList_;
    SuitCounts suitCounts_;
};

} // namespace jade
