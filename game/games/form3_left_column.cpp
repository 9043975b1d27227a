// The battle screen's left column: the minimap press, which brings the view there within
// its limits, and the selection panel with its rows and its scroll bar.
#include <cmath>

#include "form3.h"

namespace zorgant {

namespace {

const std::string NameBlanks(18, ' ');
const std::string NumberBlanks(14, ' ');

}  // namespace

void Form3::clearSelectionPanel()
{
    Status.canvas->fillBox(0, 0, 5000, 35000, forms::colors::Black);
    for (int k = 0; k < 9; ++k) {
        nameuv[k].caption = NameBlanks;
        Nomer[k].caption = NumberBlanks;
    }
}

// The feedback layer sees the press first and, when it takes it, the view stays put. Otherwise the
// minimap is read as 25 units per cell, rounded half to even, and the view's corner is set 6
// columns left of and 5 rows above the pressed cell. For example, x = 250 gives cell 10 and ViewX
// = 4 cells.
void Form3::KARTA_MouseDown(forms::MouseButton, int, double x, double y)
{
    if (feedback.minimapPressed(x, y)) return;
    Battle& b = battle;
    const ViewLimits limits = viewLimits();
    b.ViewX = double(CellSize) * (roundHalfEven(x / 25) - 6);
    b.ViewY = double(CellSize) * (roundHalfEven(y / 25) - 5);
    if (b.ViewX < limits.left) b.ViewX = limits.left;
    if (b.ViewY < 0) b.ViewY = limits.top;
    // On the right and at the bottom the view stops where the arrow buttons stop it.
    if (b.ViewX > limits.right) b.ViewX = limits.right;
    if (b.ViewY > limits.bottom) b.ViewY = limits.bottom;
    rules.sdvig();
}

// The view width is subtracted from column 100 and the rest is rounded up to whole cells, never
// below two cells left of the map. For example, a view 20.5 cells wide gives 79.5, which rounds up
// to 80 cells.
double Form3::rightmostViewX() const
{
    // "Вправо" moves on while the screen's right edge is short of column 100.
    const double edge = std::ceil((100.0 * CellSize - viewWidth()) / CellSize) * CellSize;
    return std::max(edge, -2.0 * CellSize);
}

Form3::ViewLimits Form3::viewLimits() const
{
    // These are the classic limits: two cells past the left edge, one cell down from the top,
    // rightmostViewX on the right and 91 cells at the bottom.
    const ViewLimits own{-2.0 * CellSize, double(CellSize), rightmostViewX(), 91.0 * CellSize};
    if (ClassicControls) return own;
    // The open part of the screen in world units from the view's corner: between the
    // left column (and the scroll bar beside it, when shown) and the console (or the
    // editor's panel beside it), above the message line.
    const double scale = battle.ViewScale;
    const double openLeft = (prokrst.isShown() ? prokrst.left + prokrst.width : LeftPult.width) / scale;
    const double openRight = (editor.Panelred.isShown() ? editor.Panelred.left : Pult.left) / scale;
    const double openBottom = SOOBSHlbl.top / scale;
    // Rounding up to whole cells puts each limit on a cell boundary, which the one-cell steps of
    // the arrow buttons can land on.
    const auto wholeCells = [](double world) { return std::ceil(world / CellSize) * CellSize; };
    const double mapEnd = (LastCell + 1.0) * CellSize;
    // Each extended limit reaches at least as far as the classic one, and the top limit becomes 0.
    return {std::min(own.left, -wholeCells(openLeft)), 0.0, std::max(own.right, wholeCells(mapEnd - openRight)),
            std::max(own.bottom, wholeCells(mapEnd - openBottom))};
}

// Row SelCount gets CurUnit's kind name and number. The leader shows only the player's name, the
// megatank gets no number, and other kinds leave the row as it was. SelCount is not advanced here.
void Form3::nazvanie()
{
    Battle& b = battle;
    const UnitRow& u = b.UnitTable[b.CurUnit];
    const int row = b.SelCount;
    const std::string number = std::to_string(static_cast<int>(u.Number));
    switch (static_cast<int>(u.Kind)) {
    case KindTank: setSelectionRow(row, "танк    -", number); break;
    case KindScout: setSelectionRow(row, "Разведчик   -", number); break;
    case KindBlackDeath: setSelectionRow(row, "Чёрная смерть    -", number); break;
    case KindLeader: nameuv[row].caption = b.PlayerName; break;
    case KindWorker: setSelectionRow(row, "Рабочая Машина       -", number); break;
    case KindMegatank: setSelectionRow(row, "Мегатанк", "   "); break;
    case KindLauncher:
    case KindLauncherEmpty: setSelectionRow(row, "Ракетница        -", number); break;
    default: break;
    }
    if (b.SoundOff == 0) startSound(Player::UnitChosen);
}

void Form3::nadpiszdanii()
{
    Battle& b = battle;
    const BuildingRow& building = b.BuildingTable[b.CurUnit];
    const int row = b.SelCount;
    static const char* const names[5] = {"", "Строительный Центр    -", "Завод Машин        -", "Завод Вооружения   -",
                                         "СБ                 -"};
    // Only kinds 1 to 4 have a name. Any other kind leaves the row unwritten, but SelCount still
    // advances.
    if (building.Kind >= 1 && building.Kind <= 4) {
        nameuv[row].foreColor = forms::colors::Green;
        setSelectionRow(row, names[building.Kind], std::to_string(static_cast<int>(building.Number)));
    }
    b.SelCount += 1;
}

// A left click while the timer runs keeps only what sits in slot index and moves it to slot 0.
// Buildings are dropped from the selection only while their HP is above 0, and building row 0 is
// never looked at. The last row found becomes CurUnit, and it addresses both tables.
void Form3::nameuv_MouseDown(int index, forms::MouseButton button)
{
    Battle& b = battle;
    if (Timer1.enabled && button == forms::MouseButton::Left) {
        clearSelectionPanel();
        for (int k = 0; k < 9; ++k) nameuv[k].backColor = forms::colors::Black;
        int chosen = -1;
        for (int r = 0; r <= LastPlayerRow; ++r) {
            UnitRow& u = b.UnitTable[r];
            if (u.SelSlot >= 0 && u.SelSlot != index) u.SelSlot = -1;
            if (u.SelSlot == index) {
                u.SelSlot = 0;
                chosen = r;
            }
            if (r < 1) continue;
            BuildingRow& building = b.BuildingTable[r];
            if (building.HP > 0 && building.SelSlot != index) building.SelSlot = -1;
            if (building.SelSlot == index) {
                building.SelSlot = 0;
                chosen = r;
            }
        }
        if (chosen >= 0) {
            b.CurUnit = chosen;
            b.SelCount = 0;
            if (b.UnitTable[chosen].SelSlot == 0) nazvanie();
            if (b.BuildingTable[chosen].SelSlot == 0) nadpiszdanii();
        }
    }
    // The nine selection frames are hidden whatever the button or the timer.
    for (int slot = 0; slot < 9; ++slot) b.ta[FirstSelectionFrame + slot].visible = false;
}

void Form3::nameuv_MouseMove(int index)
{
    if (!Timer1.enabled) return;
    for (int k = 0; k < 9; ++k) nameuv[k].backColor = k == index ? forms::colors::Red : forms::colors::Black;
}

// Each scroll step moves the Status picture up 100 units from its top of 4215.
void Form3::prokrst_Change() { Status.move(0, 4215 - 100.0 * prokrst.value()); }

// The scroll bar is shown only when Status runs past the form's bottom. Its maximum is that
// overflow in hundreds, plus one; for example, an overflow of 250 gives 3.
void Form3::Form_Activate()
{
    const double bottom = Status.top + Status.height;
    if (bottom > height) {
        prokrst.visible = true;
        prokrst.move(prokrst.left, prokrst.top, prokrst.width, height - prokrst.top);
        prokrst.max = static_cast<int>((bottom - height) / 100) + 1;
    } else {
        prokrst.visible = false;
    }
}

}  // namespace zorgant
