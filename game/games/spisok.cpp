// The editor's device list.
#include "spisok.h"

#include "../program/program.h"
#include "../render/battle_pictures.h"
#include "../state/tables.h"
#include "panel_kit.h"

namespace zorgant {

using namespace panelkit;

namespace {

// Indexed by device; each entry is that device's button caption.
const char* const Captions[Spisok::Devices] = {
    "Прибор1", "Прибор2", "Прибор3", "Прибор4", "Прибор5", "Стол и стулья", "COLA", "Кровать",
    "Энергетическая установка", "Энергетическая  установка2", "Ядерный реактор", "Грузовой лифт", "Трансформатор",
    "Взрывоопасно", "Портал",
};

constexpr int Columns = 5;
// A row holds a picture, its button and a 150 gap, so RowHeight is 1200 + 420 + 150 = 1770. Three
// rows make the form 500 + 3*1770 + 150 = 5960 high, and five columns make it 2*150 + 5*2400 =
// 12300 wide.
constexpr double Margin = 150, CellWidth = 2400, PictureWidth = 1800, PictureHeight = 1200, ButtonHeight = 420,
                 RowHeight = PictureHeight + ButtonHeight + 150, Top = 500;

}  // namespace

Spisok::Spisok(forms::Application& app) : forms::Form(app, "Spisok")
{
    caption = "Приборы";
    width = 2 * Margin + Columns * CellWidth;
    height = Top + 3 * RowHeight + Margin;
    border = forms::Border::Fixed;
    showInTaskbar = false;
    backColor = PanelBack;
    Label1.move(Margin, 150, width - 2 * Margin, 300);
    Label1.caption = "Выберите элемент:";
    Label1.foreColor = PanelText;
    Label1.transparent = true;
    Label1.font = CommandFont;
    for (int i = 0; i < Devices; ++i) {
        // Pictures are centred in their cell. Device 7 sits in column 2, row 1, at x = 150 + 4800
        // + 300 = 5250 and y = 500 + 1770 = 2270.
        const double x = Margin + (i % Columns) * CellWidth + (CellWidth - PictureWidth) / 2;
        const double y = Top + (i / Columns) * RowHeight;
        Pribor[i].move(x, y, PictureWidth, PictureHeight);
        Pribor[i].backColor = forms::colors::Black;
        Pribor[i].fitPicture = true;
        // Device i stands on the map as a building of kind 5 + i.
        Pribor[i].picture = holder("zdpic")[BuildingFirstDevice + i];
        // Only the left mouse button on a picture picks its device; the button below picks the
        // same one.
        Pribor[i].onMouseDown = [this, i](forms::MouseButton button, int, double, double) {
            if (button == forms::MouseButton::Left) cb1_Click(i);
        };
        // The button takes the cell's width: the longest names need it.
        cb1[i].move(Margin + (i % Columns) * CellWidth + 75, y + PictureHeight + 30, CellWidth - 150, ButtonHeight);
        cb1[i].caption = Captions[i];
        cb1[i].font = SmallFont;
        cb1[i].onClick = [this, i] { cb1_Click(i); };
    }
}

void Spisok::cb1_Click(int index)
{
    // Assumes the form's application is the Program, where the choice is kept as PickedDevice. The
    // list then hides rather than closes.
    static_cast<Program&>(app()).globals.PickedDevice = static_cast<std::int16_t>(index);
    hide();
}

}  // namespace zorgant
