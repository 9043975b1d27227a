#pragma once
// The procedures of the battle, by the names the game gives them. Like the game's own
// procedures they take no arguments: they work on the battle's tables and shared fields
// (above all CurUnit, the row being worked on) and touch the screen through BattleScreen.
#include <memory>

#include "../../platform/base/binary_record.h"
#include "../../platform/base/random.h"
#include "../economy/deposits.h"
#include "battle.h"
#include "battle_screen.h"

namespace zorgant {

struct SightRays;

class Rules {
public:
    Rules(Battle& battle, BattleScreen& screen, Random& random);
    ~Rules();
    Rules(const Rules&) = delete;
    Rules& operator=(const Rules&) = delete;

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

    // Workers and the opponent's units (U11), for the unit row CurUnit: the rules R1 to
    // R9 in their order, the shared patrol point, and the home building a worker looks
    // for when it is full (kinds that a rule accepts as home).
    void workerRules();
    void opponentRules();
    void kvadrat();
    enum class HomeKinds { BelowSolar, NotSolar };
    void findHomeBuilding(HomeKinds kinds);
    void guardPostOrAttack();

    // Movement of the unit row CurUnit.
    void holdCellAtRest();   // M1
    void chooseDirection();  // M2, M3
    void takeStep();         // M4
    void shag();             // M5
    void turn();             // M6
    void obhod();            // M7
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

    // Fire (the shooter is CurUnit).
    struct FireLine {
        bool open;        // the walk ends on a cell that does not stop shots
        double distance;  // world units
    };
    FireLine lineOfFire(int target) const;
    bool fireTestPasses(int target) const;
    bool walkStaysInside(int target) const;
    bool withinRange(int target, int rangeCells) const;
    void targetBookkeeping();
    void playerFireCheck();
    void enemyFireCheck();
    void fire1();
    void fire();
    int soundDistance(double x, double y) const;  // cells to the sound reference point
    // The battle sound pool: a shot or an explosion is heard at the next tick, at the
    // loudness of the nearest of its sort.
    void flagExplosion(double x, double y);
    void startPendingSounds();

    // Sparks, missiles, UFOs, special units, death.
    void obrabotka_iskr();
    void pererabotka_iskr();
    void raketa_upravlen();
    void explodeMissile(MissileRow& m);
    void startMissile(int launcher, double fromX, double fromY, double aimX, double aimY);
    void pusk_raket();
    void fraket_Click();
    void launchMissiles();
    void destroyBuilding(int row);
    void Ufolocated();
    void UFO_RIS(int frame, int sprite);
    void ufo();
    void Ufoataka();
    void megatankobr();
    void chelovek();
    void smert_unita();

    // Drawing.
    int takeSprite();  // the next general sprite, or 0 when the pool is used up
    void placeSprite(int element, double worldX, double worldY, forms::PictureId picture);
    bool unitInView(const UnitRow& u) const;
    void trava_ris();
    void kartaobr();
    void drawViewFrame();
    void drawUnit();
    void drawBuilding();
    void vidimost();
    void layFogOverlays();

    // Status panels.
    void status_risuet();
    void neset();
    void selectedUnitBars();
    void zd_status_ris();
    void constructionBar();

    // Walls: joins the wall on (WallX, WallY) with its neighbours; re-joins the walls
    // around cell (x, y) after something other than a wall (tool code) was laid there.
    void stena_build();
    void prov_stena(int code, int x, int y);

    // The map editor's press on the map view: what PlaceCode names is laid on the pressed
    // cell (the device list's choice standing for the device tool), and the removal of
    // the units standing on it.
    void editorPress(forms::MouseButton button, int pickedDevice);
    void removeUnitsAtPress();

    // The campaign: the missions, their goals and the step to the next.
    void nextlevel();
    void loadMissionA(RecordReader image);  // nextlevel's steps from the reading on
    void l0proiden();
    void missiya6();
    void loadMissionB(RecordReader image);  // missiya6's steps from the reading on
    void SMLEVEL();
    void drawBuildingKind(BuildingRow& building);
    void reviveFirstFreeRow();
    void reviveLeader();
    static bool standsOnMap(const UnitRow& u);

    // The economy. Prices of the units.
    void ozenkaunitov();
    // Construction: the press on the map view that gives a paid building its site, the
    // site test around the centre that paid (BuildFromX, BuildFromY), a new player
    // building of a kind on a site (its row, or -1 without a free row), and the
    // countdown of building row CurUnit.
    void constructionSite();
    bool siteAccepted(int x, int y) const;
    int raiseBuilding(int kind, int x, int y);
    void constructionStep();
    // Production at the factory in building row CurUnit: a machine of a kind in a free unit
    // row on its assembly spot, then the factory set to work on it and paid; an item
    // ordered; the countdown and putting out; the opponent's own orders.
    void assembleMachine(int row, int kind);
    void startAssembly(int kind);
    void orderItem(int item);
    void productionStep();
    void enemyProduction();
    void struitun();
    // The opponent's construction by its centre in building row CurUnit, a new building of
    // the opponent paid by that centre (whether it was raised), and the choices of the
    // worker in unit row CurUnit: where it delivers, and which deposit it mines.
    void strsolbat();
    void stror();
    void strmash();
    void strzdan();
    bool newEnemyBuilding(int kind, int x, int y);
    void viborzd();
    void vibor_sobir_resurs();
    // The index of deposits is made again in the first choice of every tick; a caller
    // that changed the terrain outside a tick makes it forget what it holds.
    void forgetDeposits() { depositsTick_ = -1; }
    NearestDeposit nearestDeposit(DepositSort sort, int fromX, int fromY);
    // View: the minimap rectangle of the view after ViewX or ViewY changed.
    void sdvig();
    void erasekart();

private:
    void editorBuilding(forms::MouseButton button, int pickedDevice, int x, int y);
    void editorUnit(bool player, int tx, int ty, int ci, int cj);
    void editorTerrain(int x, int y);
    void removeBuildingAt(int x, int y);
    std::unique_ptr<SightRays> sightRays_;  // the sight rays' cells, worked out once
    DepositIndex deposits_;
    long long tickSerial_ = 0, depositsTick_ = -1;
};

}  // namespace zorgant
