#pragma once
// The combat layer of the battle's rules: fire, the battle's sounds, sparks, missiles,
// UFOs, the special units and death. It adds these to DrawingRules and may call any
// procedure of the layers below. The tick and the unit's step of state/ fire and render/
// draws the special units without including this folder, so the procedures they call are
// pure virtual down there and final overrides here.
#include "../render/drawing_rules.h"

namespace zorgant {

class CombatRules : public DrawingRules {
public:
    using DrawingRules::DrawingRules;

    // Fire (the shooter is CurUnit).
    FireLine lineOfFire(int target) const final;
    bool fireTestPasses(int target) const;
    bool walkStaysInside(int target) const final;
    bool withinRange(int target, int rangeCells) const final;
    void targetBookkeeping() final;
    void playerFireCheck() final;
    void enemyFireCheck() final;
    void fire1();
    void fire();
    int soundDistance(double x, double y) const;  // cells to the sound reference point
    // The battle sound pool: a shot or an explosion is heard at the next tick, at the
    // loudness of the nearest of its sort.
    void flagExplosion(double x, double y) final;
    void startPendingSounds() final;

    // Sparks, missiles, UFOs, special units, death.
    void obrabotka_iskr();
    void pererabotka_iskr() final;
    void raketa_upravlen() final;
    void explodeMissile(MissileRow& m);
    void startMissile(int launcher, double fromX, double fromY, double aimX, double aimY) final;
    void pusk_raket();
    void fraket_Click();
    void launchMissiles();
    void destroyBuilding(int row);
    void Ufolocated() final;
    void UFO_RIS(int frame, int sprite);
    void ufo() final;
    void Ufoataka() final;
    void megatankobr() final;
    void chelovek() final;
    void smert_unita() final;

protected:
    ~CombatRules() = default;
};

}  // namespace zorgant
