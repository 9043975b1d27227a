#pragma once
// The economy layer of the battle's rules: construction, production at the factories,
// and the opponent's economy (its orders, its building and its workers' choices). It adds
// these to CombatRules and may call any procedure of the layers below. The building's step
// of state/ runs the countdowns of construction and production, and the workers' rules
// there ask for their choices, without including this folder: those procedures are pure
// virtual in UnitRules and final overrides here.
#include "../combat/combat_rules.h"
#include "../state/deposits.h"

namespace zorgant {

class EconomyRules : public CombatRules {
public:
    using CombatRules::CombatRules;

    // Construction: the press on the map view that gives a paid building its site, the
    // site test around the centre that paid (BuildFromX, BuildFromY), a new player
    // building of a kind on a site (its row, or -1 without a free row), and the
    // countdown of building row CurUnit.
    void constructionSite();
    bool siteAccepted(int x, int y) const;
    int raiseBuilding(int kind, int x, int y);
    void constructionStep() final;
    // Production at the factory in building row CurUnit: a machine of a kind in a free unit
    // row on its assembly spot, then the factory set to work on it and paid; an item
    // ordered; the countdown and putting out; the opponent's own orders.
    void assembleMachine(int row, int kind);
    void startAssembly(int kind);
    void orderItem(int item);
    void productionStep() final;
    void enemyProduction() final;
    void struitun();
    // The opponent's construction by its centre in building row CurUnit, a new building of
    // the opponent paid by that centre (whether it was raised), and the choices of the
    // worker in unit row CurUnit: where it delivers, and which deposit it mines.
    void strsolbat();
    void stror();
    void strmash();
    void strzdan();
    bool newEnemyBuilding(int kind, int x, int y);
    void viborzd() final;
    void vibor_sobir_resurs() final;
    // The index of deposits is made again in the first choice of every tick; a caller
    // that changed the terrain outside a tick makes it forget what it holds.
    void forgetDeposits() { depositsTick_ = -1; }
    NearestDeposit nearestDeposit(DepositSort sort, int fromX, int fromY);

protected:
    ~EconomyRules() = default;

private:
    DepositIndex deposits_;
    long long depositsTick_ = -1;
};

}  // namespace zorgant
