#pragma once
// The battle's rules as the game makes them: the campaign and the map editor's press on
// the map view, added to EconomyRules, the top of the layers of state/, render/, combat/
// and economy/ (UnitRules tells their order). This is the class the battle screen, the
// tools and the tests construct, and it may call any procedure of the layers below. The
// tick of state/ tests the campaign's goals and moves on to the next mission without
// including this folder, so SMLEVEL and l0proiden are pure virtual in UnitRules and
// overridden here.
#include "../../platform/base/binary_record.h"
#include "../economy/economy_rules.h"

namespace zorgant {

class Rules final : public EconomyRules {
public:
    using EconomyRules::EconomyRules;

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
    void l0proiden() override;
    void missiya6();
    void loadMissionB(RecordReader image);  // missiya6's steps from the reading on
    void SMLEVEL() override;
    void drawBuildingKind(BuildingRow& building);
    void reviveFirstFreeRow();
    void reviveLeader();
    static bool standsOnMap(const UnitRow& u);

private:
    void editorBuilding(forms::MouseButton button, int pickedDevice, int x, int y);
    void editorUnit(bool player, int tx, int ty, int ci, int cj);
    void editorTerrain(int x, int y);
    void removeBuildingAt(int x, int y);
};

}  // namespace zorgant
