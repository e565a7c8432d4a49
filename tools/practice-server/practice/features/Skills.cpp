#include "practice/Feature.h"
#include "practice/world/SkillBook.h"
#include "store/Attributes.h"
#include "store/BagManager.h"

namespace jade::practice {
namespace {

/// A rise of more levels than this, as from the console, brings its skills without a fanfare for each.
constexpr int largestAnnouncedRise = 4;

struct QuickBar {
    std::array<int, 8> skills{};
    std::array<std::string, 2> items{"item_healing_P"}; // The potion that the first monsters drop.
};

/// What a passive skill gives at one level.
struct Bonus {
    std::string attribute;
    std::int64_t amount = 0;
    ROW_TUPLE(attribute, amount)
};

void sendBar(Role& role) {
    server::skillQuick message;
    for (const int id : role.state<QuickBar>().skills) {
        const Ticks wait = id == 0 ? 0 : std::max<Ticks>(SkillBook::of(role).active(id).readyAt - now(), 0);
        message.skill.push_back({.id = id, .leftTime = wait * 1000 / frameRate});
    }
    for (const std::string& id : role.state<QuickBar>().items) message.item.push_back({.id = id});
    role.send(message);
}

/// Puts the value into the slot; if it was in another, the two change places.
template <class Slots, class Value>
void putInSlot(Slots& slots, int index, const Value& value) {
    require(index < std::ssize(slots), "没有这个快捷栏位");
    Value& slot = slots.at(static_cast<std::size_t>(index));
    if (value != Value{}) std::ranges::replace(slots, value, Value(slot));
    slot = value;
}

/// Learns all that the role's level allows, and gives the ids. Each takes the first empty slot of the bar.
std::vector<int> learn(Role& role) {
    std::vector<int> learned;
    auto& bar = role.state<QuickBar>().skills;
    for (auto& [id, skill] : SkillBook::of(role).skills()) {
        if (skill.level > 0 || role.level < skill.row->LV) continue;
        skill.level = 1;
        learned.push_back(id);
        if (const auto slot = std::ranges::find(bar, 0); slot != bar.end() && !skill.row->isPassive())
            *slot = id;
    }
    return learned;
}

void onLevelChanged(const LevelChanged& change) {
    const std::vector<int> learned = learn(change.role);
    if (learned.empty()) return;
    if (change.role.level - change.oldLevel <= largestAnnouncedRise)
        for (const int id : learned) change.role.send(server::skillLearn{.skillId = id});
    SkillBook::of(change.role).sendList(change.role);
    sendBar(change.role);
}

void addPassives(const AddingAttributes& adding) {
    for (const auto& [id, skill] : SkillBook::of(adding.role).skills()) {
        if (!skill.row->isPassive() || adding.role.level < skill.row->LV) continue;
        const auto bonuses = readAs<std::vector<Bonus>>(skill.row->attr);
        const auto& [name, bonus] = *atPosition(bonuses, std::max(skill.level, 1));
        if (const Property* property = findProperty(name)) adding.total.*property->member += bonus;
    }
}

} // namespace

/// Learning skills, their list and the quick bar. Casting them is `Fighting`'s.
class Skills : public Feature<Skills> {
public:
    Skills() {
        listen<RoleCreated>([](const RoleCreated& created) { learn(created.role); });
        listen<LevelChanged>(onLevelChanged);
        listen<AddingAttributes>(addPassives);

        on<request::skillQuery>([](Role& role) { SkillBook::of(role).sendList(role); });
        on<request::skillSettingSwitch>([](Role& role, const request::skillSettingSwitch& request) {
            SkillBook::of(role).active(request.skillId).isAutomatic = request.open != 0;
            SkillBook::of(role).sendList(role);
        });

        on<request::skillQuick>(sendBar);
        on<request::skillSetting>([](Role& role, const request::skillSetting& request) {
            if (request.id != 0) SkillBook::of(role).active(request.id);
            putInSlot(role.state<QuickBar>().skills, request.index, static_cast<int>(request.id));
            sendBar(role);
        });
        on<request::skillSettingItem>([](Role& role, const request::skillSettingItem& request) {
            require(request.id.empty() || BagManager::getItemDataById(request.id), "没有这种物品");
            putInSlot(role.state<QuickBar>().items, request.index, request.id);
            sendBar(role);
        });
        on<request::skillClearSetting>([](Role& role) {
            role.state<QuickBar>() = {};
            sendBar(role);
        });
    }
};

PRACTICE_FEATURE(Skills)

} // namespace jade::practice
