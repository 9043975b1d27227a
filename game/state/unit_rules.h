#pragma once
// The battle's rules come in layers, one a folder, each adding its procedures to those
// below it and free to call them: UnitRules here, then DrawingRules (render/),
// CombatRules (combat/), EconomyRules (economy/) and Rules (games/), the one the game
// makes. Like the game's own procedures they take no arguments: they work on the
// battle's tables and shared fields (above all CurUnit, the row being worked on) and
// touch the screen through BattleScreen.
//
// This layer holds the tick, the map layers, the step of a unit and of a building, the
// movement, the workers and the prices. The tick and the steps also draw, fire, produce
// and test the campaign's goals, which live in the layers above; state/ includes none of
// their headers, so those procedures are declared here as pure virtual and each layer
// defines its own. Every other procedure is a plain member.
#include "../../platform/base/random.h"
#include "battle.h"
#include "battle_screen.h"

namespace zorgant {

class UnitRules {
public:
    UnitRules(Battle& battle, BattleScreen& screen, Random& random) : b(battle), screen(screen), random(random) {}
    UnitRules(const UnitRules&) = delete;
    UnitRules& operator=(const UnitRules&) = delete;

    Battle& b;
    BattleScreen& screen;
    Random& random;

    // The tick: one call advances the battle by one step.
    void Timer1_Timer();

    // Map layers.
    void ob_pr_zd();  // stamps every standing building onto the blocking, sight and fog layers
    void ageFog();

    // Per tick, for the unit row CurUnit.
    void unitStep();
    bool sightTurn(int row) const;
    void searchEnemies();
    void wreck();
    // For the building row CurUnit.
    void buildingStep();
    void vivid_unita_iz_zd();
    void endOfBattle();

    // Workers and the opponent's units, for the unit row CurUnit: the workers' rules and
    // then the opponent's, in their order, the shared patrol point, and the home building a worker looks
    // for when it is full (kinds that a rule accepts as home).
    void workerRules();
    void opponentRules();
    void kvadrat();
    enum class HomeKinds { BelowSolar, NotSolar };
    void findHomeBuilding(HomeKinds kinds);
    void guardPostOrAttack();

    // Movement of the unit row CurUnit.
    void holdCellAtRest();   // a unit at rest keeps its cell closed
    void chooseDirection();  // the facing of the next step, or a detour
    void takeStep();         // a step on, while the way ahead is open
    void shag();             // one step of StepLen world units
    void turn();             // one eighth of a turn toward the wanted facing
    void obhod();            // the way round an obstacle
    static int facing(long long dir);  // a facing 0..7, or the game's run-time error
    static int stepX(int dir);
    static int stepY(int dir);
    bool closed(long long x, long long y) const { return isClosed(b.BlockGrid, x, y); }
    struct Follower {
        int x, y, hx, hy;
    };
    struct DetourHeadings {
        Follower a, b;
    };
    DetourHeadings detourHeadings(int ux, int uy, int ex, int ey) const;
    void followLeft(Follower& f) const;
    void followRight(Follower& f) const;

    // Prices of the units.
    void ozenkaunitov();

    // The line of fire from CurUnit to a target (CombatRules::lineOfFire).
    struct FireLine {
        bool open;        // the walk ends on a cell that does not stop shots
        double distance;  // world units
    };

protected:
    ~UnitRules() = default;  // a layer is never deleted on its own: the game holds a Rules

    // The procedures of the layers above that the tick, the unit's and the building's step
    // and the workers call; their own layers define them and say what they do.
    // DrawingRules:
    virtual void trava_ris() = 0;
    virtual void kartaobr() = 0;
    virtual void drawViewFrame() = 0;
    virtual void drawUnit() = 0;
    virtual void drawBuilding() = 0;
    virtual void vidimost() = 0;
    virtual void layFogOverlays() = 0;
    virtual void selectedUnitBars() = 0;
    virtual void zd_status_ris() = 0;
    virtual void constructionBar() = 0;
    virtual void erasekart() = 0;
    // CombatRules:
    virtual FireLine lineOfFire(int target) const = 0;
    virtual bool walkStaysInside(int target) const = 0;
    virtual bool withinRange(int target, int rangeCells) const = 0;
    virtual void targetBookkeeping() = 0;
    virtual void playerFireCheck() = 0;
    virtual void enemyFireCheck() = 0;
    virtual void flagExplosion(double x, double y) = 0;
    virtual void startPendingSounds() = 0;
    virtual void pererabotka_iskr() = 0;
    virtual void raketa_upravlen() = 0;
    virtual void startMissile(int launcher, double fromX, double fromY, double aimX, double aimY) = 0;
    virtual void Ufolocated() = 0;
    virtual void Ufoataka() = 0;
    virtual void smert_unita() = 0;
    // EconomyRules:
    virtual void constructionStep() = 0;
    virtual void productionStep() = 0;
    virtual void enemyProduction() = 0;
    virtual void viborzd() = 0;
    virtual void vibor_sobir_resurs() = 0;
    // Rules:
    virtual void l0proiden() = 0;
    virtual void SMLEVEL() = 0;

    long long tickSerial_ = 0;  // counts the ticks; the index of deposits is keyed on it
};

}  // namespace zorgant
