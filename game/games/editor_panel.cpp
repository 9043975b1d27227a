// The map editor's panel.
#include "editor_panel.h"

#include "../program/program.h"
#include "../render/battle_pictures.h"
#include "form3.h"
#include "panel_kit.h"
#include "spisok.h"

namespace zorgant {

using namespace panelkit;

namespace {

// Four tool buttons to a row: a picture with its caption under it.
constexpr int Columns = 4;
// RowHeight is 600 + 300 + 60 = 960; Width below works out to 2 × 150 + 4 × 950 = 4100.
constexpr double Margin = 150, Column = 950, PictureSize = 600, CaptionHeight = 300, RowHeight = PictureSize + CaptionHeight + 60,
                 TitleHeight = 270, CommandHeight = 420;
constexpr double Width = 2 * Margin + Columns * Column;

// The background that marks the chosen tool's picture; its caption turns Amber.
const forms::Color ChosenBack{112, 84, 24};

// Each caption array is indexed by the tool's position in its group, which is also the index the
// click handler receives.
const char* const UnitCaptions[9] = {"Танк",    "Разведчик",      "Чёрная смерть", "ЗОТ-1.1", "Ракетница",
                                     "Рабочая Машина", "МЕГАТАНК", "НЛО",           "ЧЕЛОВЕК"};
const char* const TerrainCaptions[8] = {"Трава", "Пол", "Стена", "Алюминий", "Вещество Х11", "Энергия", "Гора", "Труп"};
const char* const BuildingCaptions[5] = {"Строительный Центр", "Завод Машин", "Завод Вооружения", "СБ", "Приборы"};
const char* const ItemCaptions[7] = {"Удалить оружие", "Пушка",         "ПР-1",           "СРП",
                                     "Смерть",         "Маленькая ракетница", "Ремонтный ящик"};

// The picture each tool shows: the machine turned to the right, the terrain piece, the
// building, the weapon as the configuration panel shows it.
forms::PictureId unitPicture(int kind)
{
    // The default case covers the last unit tool (index 8) and any other kind.
    switch (kind) {
    case KindTank: return pictures::holderBase("Image3");
    case KindScout: return pictures::holderBase("trvr");
    case KindBlackDeath: return holder("Pauk")[2];
    case KindLeader: return holder("herot")[2];
    case KindLauncher: return holder("Raketon")[2];
    case KindWorker: return holder("Transp")[0];
    case KindMegatank: return holder("MEGATANK")[2];
    case KindUfo: return holder("UFOimg")[0];
    default: return holder("rischel")[2];
    }
}

// Indexes into the "Trava" pictures, one per terrain tool in the same order as TerrainCaptions.
constexpr int TerrainPictures[8] = {2, TerrainFloor, TerrainWallLone, TerrainAluminium, TerrainAluminium + 1, TerrainEnergy, 24, TerrainCorpse};
// The random device shows the first device; the list shows the portal, its last one.
constexpr int BuildingPictures[5] = {1, 2, 3, 4, BuildingFirstDevice + 1};
constexpr int DeviceListPicture = BuildingFirstDevice + 14;

}  // namespace

EditorPanel::EditorPanel(Form3& form)
    : Panelred(form, "Panelred"), Gruppa(form, "Gruppa"), Ustunit(form, "Ustunit"), Ustunitnad(form, "Ustunitnad"), Fon(form, "Fon"),
      Fonnad(form, "Fonnad"), Zdan(form, "Zdan"), Zdannad(form, "Zdannad"), CBSPISOK(form, "CBSPISOK"), CBSPISOKnad(form, "CBSPISOKnad"),
      ORIJI(form, "ORIJI"), ORIJInad(form, "ORIJInad"), Command15(form, "Command15"), Delunit(form, "Delunit"), VOVEMOUS(form, "VOVEMOUS"),
      Saveorload(form, "Saveorload"), f_(form)
{
    // y moves down the panel as groups and buttons are added; the panel's height is taken from its
    // final value.
    double y = Margin;
    // A group: its title, then its buttons four to a row.
    int slot = 0;
    const auto title = [&](int group, const char* text) {
        // A group that ended partway through a row closes that row first, so every group starts at
        // column 0.
        if (slot % Columns != 0) y += RowHeight;
        slot = 0;
        label(Gruppa[group], Panelred, Margin, y, Width - 2 * Margin, TitleHeight, text, CommandFont);
        Gruppa[group].foreColor = Amber;
        y += TitleHeight;
    };
    const auto tool = [&](forms::PictureBox& box, forms::Label& caption, forms::PictureId picture, const char* text,
                          std::function<void()> click) {
        const double x = Margin + (slot % Columns) * Column;
        // The picture is centred in its column: (950 - 600) / 2 = 175.
        place(box, Panelred, x + (Column - PictureSize) / 2, y, PictureSize, PictureSize);
        box.backColor = forms::colors::Black;
        box.fitPicture = true;
        box.picture = picture;
        label(caption, Panelred, x, y + PictureSize + 20, Column, CaptionHeight, text, SmallFont);
        caption.alignment = forms::Label::Align::Centre;
        // The picture and its caption answer the left button alike.
        box.onMouseDown = [click](forms::MouseButton button, int, double, double) {
            if (button == forms::MouseButton::Left) click();
        };
        caption.onClick = click;
        // A row closes after every fourth button. The nine machines fill rows of 4, 4 and 1, which
        // leaves slot at 9; since 9 % 4 is 1, the next title moves down a row.
        if (++slot % Columns == 0) y += RowHeight;
    };

    title(0, "Машины");
    for (int i = 0; i < 9; ++i) tool(Ustunit[i], Ustunitnad[i], unitPicture(i), UnitCaptions[i], [this, i] { Ustunit_Click(i); });
    title(1, "Местность");
    for (int i = 0; i < 8; ++i) {
        tool(Fon[i], Fonnad[i], holder("Trava")[TerrainPictures[i]], TerrainCaptions[i], [this, i] { Fon_Click(i); });
    }
    title(2, "Здания и приборы");
    for (int i = 0; i < 5; ++i) {
        tool(Zdan[i], Zdannad[i], holder("zdpic")[BuildingPictures[i]], BuildingCaptions[i], [this, i] { Zdan_Click(i); });
    }
    // CBSPISOK shares the building group's slot counter, so it is that group's sixth button, on
    // its second row.
    tool(CBSPISOK, CBSPISOKnad, holder("zdpic")[DeviceListPicture], "Список приборов", [this] { CBSPISOK_Click(); });
    title(3, "Оружие на земле");
    for (int i = 0; i < 7; ++i) tool(ORIJI[i], ORIJInad[i], holder("Risor")[i], ItemCaptions[i], [this, i] { ORIJI_Click(i); });
    // The weapons group ends with slot 7, and 7 % 4 = 3, so its partial row is closed here before
    // the commands.
    if (slot % Columns != 0) y += RowHeight;

    y += 60;
    const std::pair<forms::CommandButton*, const char*> commands[] = {
        {&Command15, "Удалить здание\\прибор"}, {&Delunit, "Удалить юнита"}, {&VOVEMOUS, "Перемещение"},
        {&Saveorload, "Сохранить/загрузить карту"}};
    for (const auto& [command, text] : commands) {
        button(*command, Panelred, Margin, y, Width - 2 * Margin, CommandHeight, text);
        // The commands stack at full width, CommandHeight + 60 apart.
        y += CommandHeight + 60;
    }
    // The last command's trailing 60 is replaced by the bottom margin.
    panel(Panelred, Width, y + Margin - 60);

    Command15.onClick = [this] { Command15_Click(); };
    Delunit.onClick = [this] { Delunit_Click(); };
    VOVEMOUS.onClick = [this] { VOVEMOUS_Click(); };
    // Storing and loading bypass PlaceCode and go straight to the file panel.
    Saveorload.onClick = [this] { f_.files.Saveorload_Click(); };
    // The first lighting follows whatever PlaceCode the battle already holds.
    showChosenTool();
}

// The panel's right edge is put at columnLeft.
void EditorPanel::placeBeside(double columnLeft) { Panelred.move(columnLeft - Panelred.width, 0); }

void EditorPanel::Ustunit_Click(int index)
{
    // Machine codes equal their tool index, 0 to 8.
    f_.battle.PlaceCode = index;
    showChosenTool();
}

// "Труп" stands three codes past the mountains' four.
void EditorPanel::Fon_Click(int index)
{
    // Tools 0 to 6 give codes 10 to 16, so the mountain tool gives 16; tool 7 first gives 17,
    // which the jump turns into 20. showChosenTool reverses this mapping.
    int code = index + 10;
    if (code > 16) code += 3;
    f_.battle.PlaceCode = code;
    showChosenTool();
}

// "Приборы" draws one of the first five devices; the draw that lands on the first is the
// device tool itself, which lays the device chosen in the list.
void EditorPanel::Zdan_Click(int index)
{
    int code = index + 30;
    // Only the device tool draws; tools 0 to 3 give building codes 30 to 33.
    if (index == 4) code = PlaceDevice + roundToInt(4 * f_.rules.random.next());
    f_.battle.PlaceCode = code;
    // Cleared so that the drawn device lights Zdan[4] rather than the list button, even though
    // both use the same code range.
    deviceListChosen_ = false;
    showChosenTool();
}

void EditorPanel::ORIJI_Click(int index)
{
    f_.battle.PlaceCode = index + 100;
    showChosenTool();
}

void EditorPanel::CBSPISOK_Click()
{
    // The pick is reset before the list opens; a press on the map later lays PlaceDevice +
    // PickedDevice.
    f_.program().globals.PickedDevice = 0;
    f_.program().screen<Spisok>().show();
    f_.battle.PlaceCode = PlaceDevice;
    deviceListChosen_ = true;
    showChosenTool();
}

void EditorPanel::Command15_Click()
{
    f_.battle.PlaceCode = PlaceRemoveBuilding;
    showChosenTool();
}

void EditorPanel::VOVEMOUS_Click()
{
    f_.battle.PlaceCode = PlaceNothing;
    showChosenTool();
}

void EditorPanel::Delunit_Click()
{
    f_.battle.PlaceCode = PlaceRemoveUnits;
    showChosenTool();
}

void EditorPanel::showChosenTool()
{
    const int code = f_.battle.PlaceCode;
    const auto light = [](forms::PictureBox& box, forms::Label& caption, bool chosen) {
        box.backColor = chosen ? ChosenBack : forms::colors::Black;
        caption.foreColor = chosen ? Amber : PanelText;
    };
    for (int i = 0; i < 9; ++i) light(Ustunit[i], Ustunitnad[i], code == i);
    for (int i = 0; i < 8; ++i) {
        const bool mountain = code >= 16 && code <= 19;
        // Codes 16 to 19 (the four mountains) light tool 6, and 20 lights tool 7; any other code
        // lights tool code - 10, so code 13 lights Fon[3].
        const int tool = mountain ? 6 : code == 20 ? 7 : code - 10;
        light(Fon[i], Fonnad[i], code >= 10 && code <= 20 && tool == i);
    }
    const bool device = code >= PlaceDevice && code <= PlaceLastDevice;
    // Building codes 30 to 33 light Zdan[0] to Zdan[3].
    for (int i = 0; i < 4; ++i) light(Zdan[i], Zdannad[i], code == 30 + i);
    // The device codes come both from the draw and from the list; deviceListChosen_ decides which
    // of the two buttons is lit.
    light(Zdan[4], Zdannad[4], device && !deviceListChosen_);
    light(CBSPISOK, CBSPISOKnad, device && deviceListChosen_);
    for (int i = 0; i < 7; ++i) light(ORIJI[i], ORIJInad[i], code == 100 + i);
    const std::pair<forms::CommandButton*, int> commands[] = {
        {&Command15, PlaceRemoveBuilding}, {&Delunit, PlaceRemoveUnits}, {&VOVEMOUS, PlaceNothing}};
    for (const auto& [command, value] : commands) {
        // A command button turns Amber while PlaceCode holds its own code; every other value,
        // including a paid building's 250 and up, leaves all three plain.
        command->backColor = code == value ? Amber : forms::colors::ButtonFace;
    }
}

}  // namespace zorgant
