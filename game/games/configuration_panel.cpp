// The configuration panel.
#include "configuration_panel.h"

#include <utility>

#include "../render/picture_catalogue.h"
#include "form3.h"
#include "panel_kit.h"

namespace zorgant {

using namespace panelkit;

// Lays out three equal slot columns side by side and wires each picture's mouse-down and drop to
// handlers that capture the slot's index, so one handler serves all three.
ConfigurationPanel::ConfigurationPanel(Form3& form)
    : Konf(form, "Konf"), KonfTitle(form, "KonfTitle"), picture1(form, "picture1"), ppushk(form, "ppushk"), Command2(form, "Command2"),
      f_(form)
{
    panel(Konf, 5400, 2900);
    const char* const slotTitles[] = {"Оружие", "Модуль хранения", "Земля"};
    for (int s = 0; s < 3; ++s) {
        // Column lefts are 150, 1900 and 3650; the picture's offset of 345 centres a 960-wide
        // picture in the 1650-wide column (345 + 960 + 345 = 1650).
        const double x = 150 + 1750 * s;
        label(KonfTitle[s], Konf, x, 150, 1650, 300, slotTitles[s]);
        KonfTitle[s].alignment = forms::Label::Align::Centre;
        place(picture1[s], Konf, x + 345, 500, 960, 960);
        picture1[s].backColor = forms::colors::Black;
        picture1[s].picture = pictures::holderBase("Risor");
        label(ppushk[s], Konf, x, 1550, 1650, 300, "0");
        ppushk[s].alignment = forms::Label::Align::Centre;
    }
    button(Command2, Konf, 1800, 2150, 1800, 500, "OK");

    for (int s = 0; s < 3; ++s) {
        picture1[s].onMouseDown = [this, s](forms::MouseButton, int, double, double) { picture1_MouseDown(s); };
        picture1[s].onDragDrop = [this, s](forms::Control&, double, double) { picture1_DragDrop(s); };
    }
    Command2.onClick = [this] { Command2_Click(); };
}

void ConfigurationPanel::open(int unit)
{
    Battle& b = f_.battle;
    // The battle stops before the slots are filled, and Command2_Click turns it back on in the
    // reverse order.
    f_.Timer1.enabled = false;
    f_.otkl();
    const GearRow& gear = b.UnitGear[unit];
    const int cx = Battle::cellOf(b.UnitTable[unit].X), cy = Battle::cellOf(b.UnitTable[unit].Y);
    // KonfSlots holds the three charges at 0..2 (weapon, storage, ground) and their item codes at
    // 3..5 in the same order; showSlot and the drop pair slot s with s + 3. The ground slot is the
    // cell the unit's X and Y fall in.
    b.KonfSlots = {gear.WeaponCharge, gear.StoreCharge, b.GroundItemGrid[ItemCharge](cx, cy),
                   gear.WeaponKind,   gear.StoreKind,   b.GroundItemGrid[ItemCode](cx, cy)};
    Konf.visible = true;
    // The panel is the answer: the message of an empty selection goes.
    f_.SOOBSHlbl.caption.clear();
    for (int s = 0; s < 3; ++s) showSlot(s);
    // The drop writes back to UnitGear[CurUnit], so CurUnit must be this unit before any drag.
    b.CurUnit = unit;
}

void ConfigurationPanel::showSlot(int s)
{
    const Battle& b = f_.battle;
    // A code outside 0..6 shows the base picture, offset 0; code 9, for example, shows the same
    // picture as code 0.
    const int code = b.KonfSlots[static_cast<std::size_t>(s + 3)];
    // Items without a slot picture of their own (the UFO's gun) show an empty slot.
    picture1[s].picture = static_cast<forms::PictureId>(pictures::holderBase("Risor") + (code >= 0 && code <= 6 ? code : 0));
    ppushk[s].caption = std::to_string(static_cast<int>(b.KonfSlots[static_cast<std::size_t>(s)]));
}

void ConfigurationPanel::picture1_MouseDown(int index)
{
    // DragSlot remembers the source slot; the drop handler reads it as `from`.
    f_.battle.DragSlot = index;
    picture1[index].beginDrag();
}

void ConfigurationPanel::picture1_DragDrop(int index)
{
    Battle& b = f_.battle;
    const int from = b.DragSlot;
    // Charge and code swap together, so an item keeps its charge; a drop back onto its own slot
    // swaps the slot with itself and changes nothing.
    std::swap(b.KonfSlots[static_cast<std::size_t>(from)], b.KonfSlots[static_cast<std::size_t>(index)]);
    std::swap(b.KonfSlots[static_cast<std::size_t>(from + 3)], b.KonfSlots[static_cast<std::size_t>(index + 3)]);
    showSlot(from);
    showSlot(index);
    GearRow& gear = b.UnitGear[b.CurUnit];
    const UnitRow& u = b.UnitTable[b.CurUnit];
    // All three slots are written back on every drop, not only the two that swapped; the ground
    // cell is found again from the unit's current position.
    gear.WeaponCharge = b.KonfSlots[0];
    gear.WeaponKind = b.KonfSlots[3];
    gear.StoreCharge = b.KonfSlots[1];
    gear.StoreKind = b.KonfSlots[4];
    const int cx = Battle::cellOf(u.X), cy = Battle::cellOf(u.Y);
    b.GroundItemGrid[ItemCharge](cx, cy) = b.KonfSlots[2];
    b.GroundItemGrid[ItemCode](cx, cy) = b.KonfSlots[5];
}

void ConfigurationPanel::Command2_Click()
{
    Konf.visible = false;
    f_.Timer1.enabled = true;
    f_.vkl();
}

}  // namespace zorgant
