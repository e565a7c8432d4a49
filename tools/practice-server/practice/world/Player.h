#pragma once

#include "common/PkMode.h"
#include "practice/Refusal.h"
#include "practice/world/Figure.h"
#include "practice/world/WorldNotices.h"

namespace jade::practice {

class Order;

/// A role's figure. It goes from zone to zone, and is in none while the role is offline.
class Player : public Figure {
public:
    explicit Player(Role& role);

    Role& role() const { return *role_; }
    const Look& look() const { return look_; }

    /// Takes the place of what it was doing; null leaves it to stand, or to hunt.
    void setOrder(std::shared_ptr<Order> order);
    const std::shared_ptr<Order>& order() const { return order_; }
    /// Ends the order and the hunt.
    void rest();

    bool isHunting() const { return isHunting_; }
    /// With a monster id, it hunts only that kind and whatever attacks it.
    void setHunting(bool isOn, std::string quarry = "");
    const std::string& quarry() const { return quarry_; }

    /// Null when nobody is selected.
    Figure* target() const { return target_.get(); }
    void select(Figure* figure);
    /// The selected figure if it is a foe, or else the nearest foe of the preferred kind; null for none.
    Figure* chooseFoe();

    std::int64_t mp() const { return mp_; }
    void spendMana(std::int64_t amount) { mp_ -= amount; }
    /// What a potion does. It does not raise the dead.
    void restore(std::int64_t health, std::int64_t mana);
    /// Full health and mana, dead or alive.
    void recover();
    void sendBuffs() const;

    /// Runs something that may be refused outside any request. The player is told why; false then.
    template <class Work>
    bool attempt(Work work) {
        try {
            work();
            return true;
        } catch (const Refusal& refusal) {
            role_->send(refusal.answer);
            return false;
        }
    }

    std::int64_t maxHp() const override;
    Player* master() override { return this; }
    bool isFoeOf(Figure& other) override;
    bool canBeStruck() const override { return hasMapBuilt && Figure::canBeStruck(); }
    std::int64_t rollAttack() override;
    std::int64_t defence() override;
    double criticalChance() override;
    aoi::Record introduction() const override;

    /// From `sceneEnterOk` until the next map. Before that it gets no ticks, and nothing can harm it.
    bool hasMapBuilt = false;
    PkMode pkMode = PK_PEACE;
    bool prefersPlayers = false;

private:
    int baseSpeed() const override;
    aoi::AttrBlock attributes() const override;
    void upkeep() override;
    void decide() override;
    void onStruck(Figure& attacker) override;
    void onKilled(Figure& killer) override;
    void onBuffsChanged() override { sendBuffs(); }

    const jade::AttrBlock& totals() const;
    void dress();
    void regenerate();
    bool isAtWarWith(const Player& other) const;

    Ref<Role> role_;
    Look look_;
    int level_; ///< A new level brings full health.
    std::int64_t mp_ = 0;
    std::shared_ptr<Order> order_;
    Ref<Figure> target_;
    bool isHunting_ = false;
    std::string quarry_;
    Ticks lastStruck_ = 0;
};

} // namespace jade::practice
