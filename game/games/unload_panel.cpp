// The unloading panel.
#include "unload_panel.h"

#include <algorithm>

#include "../state/economy.h"
#include "form3.h"
#include "panel_kit.h"

namespace zorgant {

using namespace panelkit;

namespace {

// The resource of a button of the panel (0 aluminium, 1 energy, 2 Х11), as UnloadKind
// keeps it.
int resourceOfButton(int index)
{
    // Only 0 and 1 are tested, so index 2 and any other value give Х11.
    return index == 0 ? ResourceAluminium : index == 1 ? ResourceEnergy : ResourceX11;
}

}  // namespace

UnloadPanel::UnloadPanel(Form3& form)
    : smresurs(form, "smresurs"), Command16(form, "Command16"), SMRESURSNAD(form, "SMRESURSNAD"), VIGRUZ(form, "VIGRUZ"),
      kolresurs(form, "kolresurs", forms::ScrollBar::Orientation::Horizontal), Label11(form, "Label11"), Command17(form, "Command17"),
      f_(form)
{
    panel(smresurs, 6600, 4100);
    const char* const resources[] = {"Алюминий", "Энергия", "Вещество Х11"};
    // The three resource buttons sit side by side 2050 apart, so button 2 starts at 300 + 4100 =
    // 4400; the three stock labels stack 330 apart below them.
    for (int i = 0; i < 3; ++i) {
        button(Command16[i], smresurs, 300 + 2050 * i, 300, 1950, 450, resources[i]);
        label(SMRESURSNAD[i], smresurs, 300, 900 + 330 * i, 6000, 300, "");
    }
    label(VIGRUZ, smresurs, 300, 2000, 6000, 300, "Выгрузить: ");
    // The bar starts at 0..WorkerCapacity; Command16_Click narrows its top to what the building
    // holds.
    bar(kolresurs, smresurs, 300, 2400, 6000, 0, WorkerCapacity, 10, 100);
    label(Label11, smresurs, 300, 2750, 6000, 300, "Количество: ");
    button(Command17[0], smresurs, 300, 3300, 2900, 500, "ОК");
    button(Command17[1], smresurs, 3400, 3300, 2900, 500, "Отмена");

    for (int i = 0; i < 3; ++i) Command16[i].onClick = [this, i] { Command16_Click(i); };
    kolresurs.onChange = [this] { kolresurs_Change(); };
    for (int i = 0; i < 2; ++i) Command17[i].onClick = [this, i] { Command17_Click(i); };
}

// CurUnit and UnloadWorker carry the building and the worker to the other handlers, which read
// them instead of taking parameters.
void UnloadPanel::open(int building, int worker)
{
    Battle& b = f_.battle;
    const BuildingRow& home = b.BuildingTable[building];
    b.CurUnit = building;
    b.UnloadWorker = worker;
    f_.Timer1.enabled = false;
    f_.otkl();
    smresurs.visible = true;
    f_.SOOBSHlbl.caption = "Выгрузка ресурсов. Выберите ресурс и количество>";
    // OK stays disabled until a resource is picked, so no unload can run without an UnloadKind.
    Command17[0].enabled = false;
    // The stocks are shown cut to whole numbers.
    SMRESURSNAD[0].caption = "Алюминий        - " + std::to_string(static_cast<int>(home.Aluminium));
    SMRESURSNAD[1].caption = "Энергия            - " + std::to_string(static_cast<int>(home.Energy));
    SMRESURSNAD[2].caption = "Вещество Х11  - " + std::to_string(static_cast<int>(home.X11));
}

// Picking a resource resets the amount to 0 and enables OK.
void UnloadPanel::Command16_Click(int index)
{
    Battle& b = f_.battle;
    BuildingRow& building = b.BuildingTable[b.CurUnit];
    static const char* const captions[3] = {"Выгрузить ресурс: алюминий", "Выгрузить ресурс: энергия", "Выгрузить ресурс: вещество Х11"};
    b.UnloadKind = index;
    b.UnloadAmount = 0;
    Label11.caption = "Количество: 0";
    Command17[0].enabled = true;
    VIGRUZ.caption = captions[index];
    const int stock = stockOf(building, resourceOfButton(index));
    // A stock below WorkerCapacity sets the bar's top to that stock, so a stock of 40 gives 0..40.
    kolresurs.setRange(0, std::min(stock, WorkerCapacity));
}

void UnloadPanel::kolresurs_Change()
{
    // UnloadAmount follows the bar and is what OK takes.
    f_.battle.UnloadAmount = kolresurs.value();
    Label11.caption = "Количество: " + std::to_string(kolresurs.value());
}

// Index 0 is OK and 1 is Cancel; both reset the panel and restart the battle.
void UnloadPanel::Command17_Click(int index)
{
    Battle& b = f_.battle;
    const int worker = b.UnloadWorker;
    if (index == 0) {
        UnitRow& u = b.UnitTable[worker];
        BuildingRow& building = b.BuildingTable[b.CurUnit];
        const int resource = resourceOfButton(b.UnloadKind);
        // The cargo is replaced, not added to, and the same amount leaves the building's stock.
        u.Cargo = b.UnloadAmount;
        stockOf(building, resource) -= b.UnloadAmount;
        u.CargoKind = resource;
        u.HomeBuilding = -1;
    }
    smresurs.visible = false;
    b.UnloadKind = 0;
    b.UnloadAmount = 0;
    VIGRUZ.caption = "Выгрузить: ";
    Label11.caption = "Количество: ";
    kolresurs.setValue(0);
    f_.Timer1.enabled = true;
    // Only after OK is the worker's destination set one cell to the east of where it stands, so it
    // drives off with the load.
    if (index == 0) {
        UnitRow& u = b.UnitTable[worker];
        u.DestX = u.X + CellSize;
        u.DestY = u.Y;
    }
    f_.vkl();
}

}  // namespace zorgant
