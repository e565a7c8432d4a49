/*
 * Keeps and draws the state of one targeted boss. `updateInfo` stores the boss, draws it and
 * brings up the frame, while `monsterHp` filters the health reports by `id_` and ends the display
 * at death. The calls from outside are static: those that only read or follow the boss do not
 * build the window, the others go through `instance()`. Guild and team lists are taken from events
 * while the frame is shown, and decide the owner's colour.
 */
#include "module/bossHead/bossHead.h"

#include "common/CreatureTables.h"
#include "component/Widgets.h"
#include "engine/text/Markup.h"
#include "manager/CommonEvents.h"
#include "module/bossHead/BossHeadEvents.h"
#include "module/mainUI/MainUIEvents.h"
#include "scene/obj/ObjMonster.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

constexpr int foldForBoss = 1; ///< The argument of `events::btnActivityHideUI` that names this frame.
constexpr auto friendColour = "#07E50C";
constexpr auto strangerColour = "#FF1803";
constexpr float dropScale = 0.33f;
constexpr float dropSpacing = 30;
constexpr Vec2 firstDrop{-63, 160};

} // namespace

std::optional<std::int64_t> bossHead::id() {
    // A frame that was never built has no boss, and asking must not build it.
    const bossHead* frame = ifBuilt();
    return frame ? frame->id_ : std::nullopt;
}

void bossHead::show() {
    bossHead& frame = instance();
    // The qualified name is needed: a plain `show()` would find this static method again and
    // recurse without end.
    frame.Panel::show();
    if (!frame.id_) frame.hide();
}

void bossHead::clearId() {
    instance().id_.reset();
}

void bossHead::hideUI() {
    hideIfShown();
}

void bossHead::updateInfo(std::int64_t id, std::string_view ownerName, const ObjMonster& monster) {
    bossHead& frame = instance();
    frame.id_ = id;
    frame.ownerName_ = ownerName;
    frame.monsterId_ = monster.monsterId;
    frame.hp_ = monster.hp();
    frame.maxHp_ = monster.maxHp;
    // The fields must all be set by now, since drawing reads the name, the row's key and the
    // health from them.
    frame.redraw();
    if (frame.GetActive()) return;
    // Sent only when the frame is about to appear, so repeated updates of a visible boss do not
    // fold the activity bar again.
    EventManager::Notify(events::btnActivityHideUI, foldForBoss);
    frame.Panel::show();
}

// The frame follows its boss's health while hidden too, so that its death is not missed.
void bossHead::monsterHp(std::int64_t id, std::int64_t maxHp, std::int64_t hp) {
    bossHead* frame = ifBuilt();
    // An empty `id_` is unequal to every id, so after `clearId` no health report gets past this
    // line.
    if (!frame || frame->id_ != id) return;
    frame->hp_ = hp;
    frame->maxHp_ = maxHp;
    frame->drawHealth();
    if (hp > 0) return;
    // The id goes before the notice, so that a listener which asks `id()` already finds no boss.
    frame->id_.reset();
    EventManager::Notify(events::refreshBtn);
    hideUI();
}

void bossHead::onShow() {
    // Under every window of the layer but its first.
    node().setSiblingIndex(1);
    listenWhileShown(events::bossHeadOnHide, {this, [] { hideUI(); }});
    // The frame stays through the closing of all windows, but not through a logout.
    listenWhileShown(events::gameClearData, {this, [] {
                                                 clearId();
                                                 hideUI();
                                             }});
    listenWhileShown(events::getGuildMember,
                     {this, [this](const std::vector<server::GuildMemberRecord>& members) {
                          // The owner's colour depends on this list, so a change of members needs
                          // a redraw even when the boss is the same.
                          guildMembers_ = members;
                          redraw();
                      }});
    listenWhileShown(events::getTeamMember, {this, [this](const std::vector<TeamListEntry>& members) {
                                                 teamMembers_ = members;
                                                 redraw();
                                             }});
}

void bossHead::onHide() {
    drops_.clear();
}

void bossHead::redraw() {
    const auto row = excel::Monster.find(monsterId_);
    // Without a named row there is nothing to draw, and the frame keeps what it showed before.
    if (!row || row->name.empty()) return;
    // `literal` keeps a player's name from being read as markup in this rich text.
    const std::string owner = ownerName_.empty() ? "" : fmt::format("（归属：{}）", literal(ownerName_));
    find<Text>("bossAffiliation")
        .setText(fmt::format("<color=#EB7806>{}</color> <color={}>{}</color>", row->name,
                             isOnPlayersSide(ownerName_) ? friendColour : strangerColour, owner));
    find<Text>("level").setText(row->level);
    find<Image>("BossIcon").setUrl(fmt::format("UI/Icon/monsterIcon/{}", row->head));
    drawHealth();

    // Every redraw places the drops anew; without clearing, they would pile up over the earlier
    // ones.
    drops_.clear();
    Node& grids = find<Node>("Grids");
    for (std::size_t i = 0; i < row->drop.size(); ++i) {
        Grid& slot = drops_.add(grids);
        slot.node().setScale(dropScale);
        // The drops form one row to the right: the first three stand at x -63, -33 and -3, all at
        // y 160.
        slot.node().setPos(firstDrop.x + dropSpacing * static_cast<float>(i), firstDrop.y);
        slot.onInit({.id = row->drop[i]});
    }
}

void bossHead::drawHealth() {
    find<Text>("txtVolume").setText(fmt::format("{}/{}", hp_, maxHp_));
    // A boss without a known maximum shows an empty bar.
    find<Image>("imgVolume")
        .setFillAmount(maxHp_ > 0 ? static_cast<double>(hp_) / static_cast<double>(maxHp_) : 0);
}

bool bossHead::isOnPlayersSide(std::string_view name) const {
    // A boss without an owner must not match a list entry whose name is empty.
    if (name.empty()) return false;
    const auto named = [name](const auto& member) { return member.name == name; };
    // At a logout the lists are emptied after the player has gone, and the frame may hear of it first.
    const PlayerRecord* player = PlayerManager::getPlayerData();
    return std::ranges::any_of(guildMembers_, named) || std::ranges::any_of(teamMembers_, named) ||
           (player && player->name == name);
}

} // namespace jade
