// The mouse on the map view: a left press begins a selection drag (or launches missiles
// while aiming), its drop selects what stands in the dragged rectangle, and a right
// release gives orders: move in formation, attack an enemy on the clicked cell, deliver
// to a building.
#include "form3_mouse.h"

#include "../program/program.h"
#include "../render/picture_catalogue.h"
#include "form3.h"

namespace zorgant {

namespace {

// The n-th unit that gets a move order goes to this offset from the clicked cell.
constexpr int Formation[10][2] = {{0, 0}, {0, 0}, {-1, 0}, {-1, 1}, {1, 1}, {1, 0}, {0, 1}, {-1, -1}, {0, -1}, {1, -1}};

}  // namespace

// Scans downward from PoolSize - 3, so where pictures overlap the element with the higher index
// wins. Slot 0 and the last two slots are never tested, and 0 also means nothing was hit. The hit
// box is half-open: it runs from the sprite's corner over the holder's width and height in units.
int elementAt(const Battle& b, double x, double y)
{
    for (int i = PoolSize - 3; i >= 1; --i) {
        const Sprite& s = b.ta[i];
        if (!s.visible || s.picture == forms::NoPicture) continue;
        const pictures::PictureInfo info = pictures::describe(s.picture);
        if (!info.holder) continue;
        if (x >= s.x && x < s.x + info.holder->widthUnits && y >= s.y && y < s.y + info.holder->heightUnits) return i;
    }
    return 0;
}

void Form3::ta_MouseDown(int index, forms::MouseButton button, int, double, double)
{
    Battle& b = battle;
    // While Timer1 is off the battle is not running, and presses are ignored.
    if (!Timer1.enabled) return;
    const bool inEditor = b.EditorMode == FlagOn;
    if (inEditor) Timer1.enabled = false;
    // The editor's battle goes on after the press, also when a step of it fails.
    struct Restart {
        forms::Timer& timer;
        bool on;
        // Runs on every way out of the handler, including an exception. It turns the timer back on
        // only when this handler turned it off.
        ~Restart() { if (on) timer.enabled = true; }
    } restart{Timer1, inEditor};
    const Sprite& element = b.ta[index];
    // The press corner, rounded to whole view units. ta_DragDrop later compares it with the
    // snapped drop corner.
    b.PressX = roundToInt(element.x);
    b.PressY = roundToInt(element.y);
    for (int slot = 0; slot < 9; ++slot) b.ta[FirstSelectionFrame + slot].visible = false;
    // ta_DragDrop reselects only when ClickFlag is FlagOn, so a drag begun with another button
    // keeps the current selection.
    b.ClickFlag = button == forms::MouseButton::Left ? FlagOn : FlagOff;
    if (button == forms::MouseButton::Left) {
        if (b.MissileAiming == 0) {
            SOOBSHlbl.caption = "Начало выделения юнитов>";
            // ta_DragDrop resets this to 0 whether or not the drop is handled.
            dragElement = index;
        } else {
            // Aiming is cleared before the launch, so the next left press starts a selection again
            // instead of firing.
            b.MissileAiming = 0;
            rules.launchMissiles();
        }
    }
    if (b.PlaceCode != PlaceNothing) {
        // A paid building's site, with any button, in a game and in the editor alike.
        if (b.PlaceCode > 250) rules.constructionSite();
        rules.editorPress(button, program().globals.PickedDevice);
    }
    // The remove-units tool acts only on a left press in the editor.
    if (inEditor && button == forms::MouseButton::Left && b.PlaceCode == PlaceRemoveUnits) rules.removeUnitsAtPress();
    if (inEditor) editor.showChosenTool();
}

void Form3::setReleaseFrom(int index)
{
    const Sprite& element = battle.ta[index];
    // Snaps to a cell one cell past the nearest. In cell units, x = 1.5 gives (1.5 + 1) = 2.5,
    // which rounds half-even to 2; x = 2.5 gives 3.5, which rounds to 4. The result is then
    // multiplied back by CellSize.
    battle.ReleaseX = roundToInt(roundHalfEven((element.x + CellSize) / CellSize) * CellSize);
    battle.ReleaseY = roundToInt(roundHalfEven((element.y + CellSize) / CellSize) * CellSize);
}

void Form3::ta_MouseUp(int index, forms::MouseButton button, int, double, double)
{
    Battle& b = battle;
    if (!Timer1.enabled || button != forms::MouseButton::Right) return;
    setReleaseFrom(index);
    // Subtracting one cell undoes the extra cell from setReleaseFrom, and adding the view offset
    // turns the view position into a map position.
    const double cx = b.ViewX + b.ReleaseX - CellSize, cy = b.ViewY + b.ReleaseY - CellSize;
    if (ClassicControls) {
        rightClickOn(cx, cy);
    } else {
        assistant.rightClick(cx, cy);
    }
}

void Form3::rightClickOn(double cx, double cy)
{
    Battle& b = battle;
    b.ClickFlag = 0;
    // ClickFlag turns -1 once an enemy with HP stands exactly on the clicked cell. It is never
    // reset inside this loop, so it also blocks move orders for every later row. If several
    // enemies share the cell, the last one scanned becomes the target.
    for (int r = 0; r <= LastPlayerRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        const bool selected = u.SelSlot >= 0;
        const bool idleWorker = u.Kind == KindWorker && u.Cargo == 0 && u.CargoKind == 0;
        if (idleWorker || selected) {
            for (int e = FirstEnemyRow; e <= LastUnitRow; ++e) {
                const UnitRow& enemy = b.UnitTable[e];
                if (enemy.X == cx && enemy.Y == cy && enemy.HP > 0) {
                    b.ClickFlag = -1;
                    u.Target = e;
                }
            }
        }
        if (selected) {
            // The formation has nine places, as the selection has nine slots; rows that a
            // damaged file left selected beyond them get no move order.
            if (b.ClickFlag == 0 && b.OrderOrdinal < 9) {
                // The ordinal is raised before use, so the first unit takes Formation[1] = {0, 0}
                // and row 0 of the table is never read. For example, the third unit gets n = 3 and
                // is sent to the offset (-1, 1) cells.
                b.OrderOrdinal += 1;
                const int n = b.OrderOrdinal;
                u.DestX = roundToInt(cx + Formation[n][0] * CellSize);
                u.DestY = roundToInt(cy + Formation[n][1] * CellSize);
                // A destination outside cells 1 to 99 falls back to the unit's own position. The
                // unit then stands still, but its target and stance are still reset.
                if (u.DestX / CellSize > 99 || u.DestX / CellSize < 1 || u.DestY / CellSize > 99 || u.DestY / CellSize < 1) {
                    u.DestX = u.X;
                    u.DestY = u.Y;
                }
                u.Target = 0;
                u.Stance = b.AttackMode == FlagOn ? StanceAttack : StanceMove;
                SOOBSHlbl.caption = "Команда принята.";
            }
            // The marker goes to the clicked spot in view coordinates, so each selected row places
            // it at the same point.
            b.kur.x = cx - b.ViewX;
            b.kur.y = cy - b.ViewY;
            b.kur.picture = pictures::holderBase("kur");
            b.kur.visible = true;
        }
        if (selected && u.Kind == KindWorker && u.Cargo > 0) {
            for (int h = 1; h <= LastBuildingRow; ++h) {
                const BuildingRow& home = b.BuildingTable[h];
                // A loaded worker gets as its home a live player building of kind 1 to 3 when the
                // click lands on the cell just above that building's stored Y. Both coordinates
                // are truncated before the cell division, and the last match wins.
                if (home.Kind >= 1 && home.Kind < 4 && home.HP > 0 && home.Side == SidePlayer &&
                    static_cast<long long>(cx) / CellSize == home.X && static_cast<long long>(cy) / CellSize == home.Y - 1) {
                    u.HomeBuilding = h;
                }
            }
        }
    }
    // Resetting the ordinal makes the next order start the formation from its first place again.
    b.OrderOrdinal = 0;
}

void Form3::selectUnit(int row)
{
    Battle& b = battle;
    // The slot is the count before the increment, so units fill slots 0, 1, 2 and so on in the
    // order they are picked. CurUnit ends up as the last one picked.
    b.UnitTable[row].SelSlot = b.SelCount;
    if (b.SoundOff == 0) startSound(Player::UnitChosen);
    b.CurUnit = row;
    nazvanie();
    b.SelCount += 1;
}

void Form3::beginSelection()
{
    Battle& b = battle;
    // Hides the frames, resets the scroller and runs its change handler, empties the panel, and
    // marks every player unit and every building as unselected (-1).
    for (int slot = 0; slot < 9; ++slot) b.ta[FirstSelectionFrame + slot].visible = false;
    prokrst.setValue(0);
    prokrst_Change();
    clearSelectionPanel();
    b.SelCount = 0;
    for (int r = 0; r <= LastPlayerRow; ++r) {
        if (b.UnitTable[r].SelSlot >= 0) b.UnitTable[r].SelSlot = -1;
    }
    for (int r = 0; r <= LastBuildingRow; ++r) b.BuildingTable[r].SelSlot = -1;
}

void Form3::ta_DblClick(int)
{
    // The double-click selection works only with the assistant controls.
    if (!Timer1.enabled || ClassicControls) return;
    assistant.selectKindInView();
}

void Form3::ta_DragDrop(int index)
{
    Battle& b = battle;
    dragElement = 0;
    if (!Timer1.enabled) return;
    for (int slot = 0; slot < 9; ++slot) b.ta[FirstSelectionFrame + slot].visible = false;
    prokrst.setValue(0);
    prokrst_Change();
    SOOBSHlbl.caption = "<Конец выделения юнитов";
    setReleaseFrom(index);
    // Normalises the rectangle so that Press is its top-left corner. For example, press (3000,
    // 2000) and drop (1000, 4000) become Press (1000, 2000) and Release (3000, 4000).
    if (b.ReleaseX < b.PressX) std::swap(b.ReleaseX, b.PressX);
    if (b.ReleaseY < b.PressY) std::swap(b.ReleaseY, b.PressY);
    if (b.ClickFlag == FlagOn) {
        clearSelectionPanel();
        b.SelCount = 0;
        // The comparisons are strict, so a point lying exactly on an edge is outside.
        const auto inside = [&b](double x, double y) { return b.PressX < x && x < b.ReleaseX && b.PressY < y && y < b.ReleaseY; };
        for (int r = 0; r <= LastPlayerRow; ++r) {
            UnitRow& u = b.UnitTable[r];
            if (u.SelSlot >= 0) u.SelSlot = -1;
            // A unit is tested at its corner shifted by 500 units each way and made relative to
            // the view. SelCount <= 8 caps the selection at nine.
            if (u.HP > 0 && b.SelCount <= 8 && inside(u.X + 500.0 - b.ViewX, u.Y + 500.0 - b.ViewY)) selectUnit(r);
        }
        for (int r = 0; r <= LastBuildingRow; ++r) {
            BuildingRow& building = b.BuildingTable[r];
            building.SelSlot = -1;
            // Building X and Y are cell indices, so they are multiplied by CellSize. CurUnit here
            // holds a building row, which MachinePanel::open reads from BuildingTable.
            if (b.SelCount < 9 && building.HP > 0 && building.Side == SidePlayer &&
                inside(double(building.X) * CellSize - b.ViewX + 500, double(building.Y) * CellSize - b.ViewY + 500)) {
                building.SelSlot = b.SelCount;
                if (b.SoundOff == 0) startSound(Player::BuildingChosen);
                b.CurUnit = r;
                nadpiszdanii();
            }
        }
    }
    // The number shown is SelCount, which only selectUnit raises.
    if (b.SelCount != 0) SOOBSHlbl.caption = "Выделено юнитов: " + std::to_string(static_cast<int>(b.SelCount));
    b.OrderOrdinal = 0;
}

}  // namespace zorgant
