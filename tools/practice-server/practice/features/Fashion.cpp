/*
 * Keeps the outfits a role owns, those it wears and whether they are seen, all in one state per
 * role. Owning feeds the attributes, while wearing and showing feed only the look, so activate
 * refreshes the attributes and putOn does not. The client's changes are each answered with the
 * whole state.
 */
#include "practice/features/Fashion.h"

#include "module/fashion/FashionTables.h"
#include "practice/features/Attributes.h"
#include "practice/features/Bag.h"
#include "practice/world/WorldNotices.h"
#include "store/BagManager.h"

namespace jade::practice {
namespace {

struct Outfits {
    // Everything in `worn` is also in here: putOn asks for ownership first, and takeBack clears
    // both lists.
    std::vector<std::string> owned;
    std::vector<std::string> worn; ///< At most one of each kind.
    int shown = 1;                 ///< Whether the worn ones are seen.
};

Outfits& of(Role& role) {
    return role.state<Outfits>();
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

void sendOutfits(Role& role) {
    const Outfits& outfits = of(role);
    // One zero for each owned outfit, so that the two lists keep the same length.
    role.send(server::shizhuangQuery{.list = outfits.owned,
                                     .time = std::vector<std::int64_t>(outfits.owned.size(), 0),
                                     .nowIdList = outfits.worn,
                                     .state = outfits.shown});
}

RowPtr<ShiZhuangRow> outfitRow(const std::string& id) {
    const auto row = excel::ShiZhuang.find(id);
    require(row, "没有这件时装");
    return row;
}

void activate(Role& role, const request::shizhuangAct& request) {
    const auto row = outfitRow(request.id);
    require(!contains(of(role).owned, request.id), "已经激活");
    // An outfit without a material cannot be activated, and its description from the table serves
    // as the refusal. Otherwise the first material listed is the price, and the outfit is added
    // only once that has been taken.
    require(!row->conusme.empty(), row->des);
    const RewardItem& cost = row->conusme.front();
    Bag::take(role, cost.itemId, cost.cnt);
    of(role).owned.push_back(request.id);
    sendOutfits(role);
    Attributes::refresh(role);
}

void putOn(Role& role, const request::shizhuangPutOn& request) {
    const auto row = outfitRow(request.id);
    require(contains(of(role).owned, request.id), "尚未激活");
    // One of each kind: the new one takes the place of the one worn.
    std::erase_if(of(role).worn, [&row](const std::string& id) { return outfitRow(id)->type == row->type; });
    // Putting on what is already worn leaves no duplicate, as the erase above removes it along
    // with its kind.
    of(role).worn.push_back(request.id);
    sendOutfits(role);
}

void putOff(Role& role, const request::shizhuangPutOff& request) {
    std::erase(of(role).worn, request.id);
    sendOutfits(role);
}

// Counts every owned outfit, worn or not; ids without an item row are skipped.
void addOwned(const AddingAttributes& adding) {
    for (const std::string& id : of(adding.role).owned)
        if (const auto row = BagManager::getItemDataById(id))
            for (const Property& property : PROPERTY) adding.total.*property.member += property.of(*row);
}

/// After the worn pieces, so that an outfit hides them.
void dress(const Dressing& dressing) {
    // Hidden outfits leave the look alone, so the models of the worn equipment show instead.
    if (of(dressing.role).shown != 1) return;
    const Sex sex = static_cast<Sex>(dressing.role.sex);
    for (const std::string& id : of(dressing.role).worn) {
        const auto row = excel::ShiZhuang.find(id);
        const auto item = BagManager::getItemDataById(id);
        if (!row || !item) continue;
        // Assigns without asking what is there, whereas Equipment fills only an empty model, so
        // the outfit wins over the piece. Footprints take their number from the row's own text,
        // which must begin with digits or std::stoll throws.
        switch (row->type) {
        case FashionType::Clothes: dressing.look.body = std::to_string(item->modelFor(sex)); break;
        case FashionType::Weapon: dressing.look.weapon = std::to_string(item->modelFor(sex)); break;
        case FashionType::Footprint: dressing.look.footprints = std::stoll(row->modelId); break;
        }
    }
}

} // namespace

Fashion::Fashion() {
    on<request::shizhuangQuery>(sendOutfits);
    on<request::shizhuangAct>(activate);
    on<request::shizhuangPutOn>(putOn);
    on<request::shizhuangPutOff>(putOff);
    on<request::shizhuangState>([](Role& role) {
        // The request carries no value, so each one flips the setting: 1 becomes 0, and the next
        // makes it 1 again.
        of(role).shown = of(role).shown == 1 ? 0 : 1;
        sendOutfits(role);
    });
    listen<AddingAttributes>(addOwned);
    listen<Dressing>(dress);
    listen<LoggingIn>([](const LoggingIn& login) {
        login.reply.shizhuangList = of(login.role).worn;
        login.reply.shizhuanstate = of(login.role).shown;
    });
}

void Fashion::give(Role& role, const std::string& id) {
    // Called only for its refusal of unknown ids. putOn looks up the row of each worn outfit, so
    // an id outside the table must not get in.
    outfitRow(id);
    if (contains(of(role).owned, id)) return;
    of(role).owned.push_back(id);
    Attributes::refresh(role);
}

void Fashion::takeBack(Role& role, const std::string& id) {
    // Nothing erased means it was not owned, and so not worn either.
    if (std::erase(of(role).owned, id) == 0) return;
    std::erase(of(role).worn, id);
    Attributes::refresh(role);
}

PRACTICE_FEATURE(Fashion)

} // namespace jade::practice
