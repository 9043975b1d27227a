// The bars of the selection panel (health, charge, load, production, construction) and
// the coloured frames that mark the selected units and buildings on the map.
#include "drawing_rules.h"
#include "battle_pictures.h"

namespace zorgant {

namespace {

// Each selected unit or building has its own band of rows on the status panel, RowHeight units
// below the previous one, found by SelSlot.
constexpr double RowHeight = 720;
// A full load draws a bar as long as a full health bar (2000 screen units).
constexpr double LoadPerUnit = WorkerCapacity / 2000.0;
// Indexed by health band, from 0 (healthiest, green) to 3 (dark red). The frame tables below share
// the same order.
const forms::Color BandColours[4] = {forms::colors::Green, forms::colors::Yellow, forms::colors::Red, forms::colors::DarkRed};
constexpr PictureHolder UnitFrames[4] = {holder("RISVIDIL"), holder("risvidilshelt"), holder("RISvidilkras"), holder("risvidilkrov")};
constexpr PictureHolder BuildingFrames[4] = {holder("risVIDILZD"), holder("risvidilzdshelt"), holder("risvidilzdkras"),
                                             holder("risvidilzdkrov")};

// A bar from x = 30 to its end, then black from the end to the erase edge.
void bar(forms::Canvas& c, double top, double end, double eraseTo, forms::Color colour)
{
    // The black box covers the span between the bar's end and the fixed erase edge, which clears
    // what a longer bar drew there earlier.
    c.fillBox(30, top, end, top + 50, colour);
    c.fillBox(eraseTo, top, end, top + 50, forms::colors::Black);
}

}  // namespace

void DrawingRules::status_risuet()
{
    const UnitRow& u = b.UnitTable[b.CurUnit];
    const double p = static_cast<double>(u.HP) / machineFacts(u.Kind).fullHP * 100;
    // A unit at 60% of full HP gets band 1. The tests are strict here, so a unit at exactly 50% is
    // still band 1, while a building at 50% falls to band 2.
    const int band = p < 25 ? 3 : p < 50 ? 2 : p < 75 ? 1 : 0;
    const double top = RowHeight * u.SelSlot;
    // The health bar is one screen unit long per hit point, starting at x = 30.
    bar(screen.statusPanel(), top + 500, 30.0 + u.HP, 2000, BandColours[band]);
    // Each selection slot has its own sprite element, so several selected units can each show a
    // frame at the same time.
    placeSprite(FirstSelectionFrame + u.SelSlot, u.X, u.Y, UnitFrames[band][0]);
}

void DrawingRules::neset()
{
    const UnitRow& u = b.UnitTable[b.CurUnit];
    forms::Canvas& c = screen.statusPanel();
    // A full load ends at 2030, the same place as a full health bar.
    const double top = RowHeight * u.SelSlot + 200, end = u.Cargo / LoadPerUnit + 30;
    const int kind = u.CargoKind;
    // With no cargo, end is 30, so the else branch blacks out the whole load row.
    if (u.Cargo > 0 && kind >= ResourceAluminium && kind <= ResourceEnergy) {
        // Aluminium is drawn grey and X11 yellow. Any other kind in the range, energy included, is
        // drawn cyan.
        const forms::Color colour = kind == ResourceAluminium ? forms::colors::Grey : kind == ResourceX11 ? forms::colors::Yellow : forms::colors::Cyan;
        bar(c, top, end, 2001, colour);
    } else {
        c.fillBox(end, top, 2001, top + 50, forms::colors::Black);
    }
}

void DrawingRules::selectedUnitBars()
{
    const UnitRow& u = b.UnitTable[b.CurUnit];
    // Only workers carry cargo, so only they get a load row.
    if (u.Kind == KindWorker) neset();
    status_risuet();
    const int charge = b.UnitGear[b.CurUnit].WeaponCharge;
    // The charge bar is 5 units long per point of weapon charge.
    bar(screen.statusPanel(), RowHeight * u.SelSlot + 400, 30.0 + 5 * charge, 3000, forms::colors::Blue);
}

void DrawingRules::zd_status_ris()
{
    const BuildingRow& building = b.BuildingTable[b.CurUnit];
    // A building's health is measured against its starting HP.
    const double p = building.HP / double(buildingFacts(building.Kind).startHP) * 100;
    const int band = p <= 25 ? 3 : p <= 50 ? 2 : p <= 75 ? 1 : 0;
    const double top = RowHeight * building.SelSlot;
    forms::Canvas& c = screen.statusPanel();
    bar(c, top + 500, 30.0 + building.HP, 2031, BandColours[band]);
    // The production bar is 2 units long per WorkTimer tick, and everything from its end to 5001
    // is blacked out.
    const double production = 30.0 + 2 * building.WorkTimer;
    c.fillBox(30, top + 400, production, top + 450, forms::colors::Red);
    c.fillBox(production, top + 400, 5001, top + 450, forms::colors::Black);
    // A building's X and Y are cell coordinates, so they are scaled by CellSize into world units
    // to place the frame.
    placeSprite(FirstSelectionFrame + building.SelSlot, double(CellSize) * building.X, double(CellSize) * building.Y, BuildingFrames[band][0]);
}

void DrawingRules::constructionBar()
{
    const BuildingRow& building = b.BuildingTable[b.CurUnit];
    bar(screen.statusPanel(), RowHeight * building.SelSlot + 300, 30.0 + 2 * building.BuildTimer, 3030, forms::colors::Red);
}

}  // namespace zorgant
