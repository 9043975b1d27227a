// The battle screen's own panels: the minimap press, the selection panel and its rows,
// the configuration panel, the unloading panel, "Снять задачу" and the centred panels.
#include <cmath>

#include "../games/form3.h"
#include "../program/program.h"
#include "../render/picture_catalogue.h"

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

double Form3::rightmostViewX() const
{
    // "Вправо" moves on while the screen's right edge is short of column 100.
    const double edge = std::ceil((100.0 * CellSize - viewWidth()) / CellSize) * CellSize;
    return std::max(edge, -2.0 * CellSize);
}

Form3::ViewLimits Form3::viewLimits() const
{
    const ViewLimits own{-2.0 * CellSize, double(CellSize), rightmostViewX(), 91.0 * CellSize};
    if (ClassicControls) return own;
    // The open part of the screen in world units from the view's corner: between the
    // left column (and the scroll bar beside it, when shown) and the console (or the
    // editor's panel beside it), above the message line.
    const double scale = battle.ViewScale;
    const double openLeft = (prokrst.isShown() ? prokrst.left + prokrst.width : LeftPult.width) / scale;
    const double openRight = (Panelred.isShown() ? Panelred.left : Pult.left) / scale;
    const double openBottom = SOOBSHlbl.top / scale;
    const auto wholeCells = [](double world) { return std::ceil(world / CellSize) * CellSize; };
    const double mapEnd = (LastCell + 1.0) * CellSize;
    return {std::min(own.left, -wholeCells(openLeft)), 0.0, std::max(own.right, wholeCells(mapEnd - openRight)),
            std::max(own.bottom, wholeCells(mapEnd - openBottom))};
}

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
    if (building.Kind >= 1 && building.Kind <= 4) {
        nameuv[row].foreColor = forms::colors::Green;
        setSelectionRow(row, names[building.Kind], std::to_string(static_cast<int>(building.Number)));
    }
    b.SelCount += 1;
}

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
    for (int slot = 0; slot < 9; ++slot) b.ta[FirstSelectionFrame + slot].visible = false;
}

void Form3::nameuv_MouseMove(int index)
{
    if (!Timer1.enabled) return;
    for (int k = 0; k < 9; ++k) nameuv[k].backColor = k == index ? forms::colors::Red : forms::colors::Black;
}

void Form3::prokrst_Change() { Status.move(0, 4215 - 100.0 * prokrst.value()); }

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

void Form3::Konfig_Click()
{
    Battle& b = battle;
    if (!Timer1.enabled) return;
    movewindow();
    SOOBSHlbl.caption = "Нет выделенных зданий. Нет выделенных юнитов (которые могут поднимать предметы с земли).";
    int unit = -1;
    for (int r = 0; r <= LastPlayerRow && unit < 0; ++r) {
        if (b.UnitTable[r].SelSlot == 0) unit = r;
    }
    if (unit >= 0) {
        const int kind = b.UnitTable[unit].Kind;
        if (kind == KindTank || kind == KindBlackDeath || kind == KindMegatank || kind == KindUfo || kind == KindHuman) {
            Timer1.enabled = false;
            otkl();
            const GearRow& gear = b.UnitGear[unit];
            const int cx = Battle::cellOf(b.UnitTable[unit].X), cy = Battle::cellOf(b.UnitTable[unit].Y);
            b.KonfSlots = {gear.WeaponCharge, gear.StoreCharge, b.GroundItemGrid[ItemCharge](cx, cy),
                           gear.WeaponKind,   gear.StoreKind,   b.GroundItemGrid[ItemCode](cx, cy)};
            Konf.visible = true;
            // The panel is the answer: the message of an empty selection goes.
            SOOBSHlbl.caption.clear();
            for (int s = 0; s < 3; ++s) showSlot(s);
            b.CurUnit = unit;
            return;
        }
    }
    int building = -1;
    for (int r = 1; r <= LastBuildingRow && building < 0; ++r) {
        if (b.BuildingTable[r].SelSlot == 0 && b.BuildingTable[r].HP >= 1) building = r;
    }
    if (building < 0) return;
    const BuildingRow& home = b.BuildingTable[building];
    int worker = -1;
    for (int r = 0; r <= LastPlayerRow && worker < 0; ++r) {
        const UnitRow& u = b.UnitTable[r];
        if (u.Kind == KindWorker && Battle::cellOf(u.X) == home.X && Battle::cellOf(u.Y) == home.Y - 1) worker = r;
    }
    if (worker < 0) {
        SOOBSHlbl.caption = "Около здания нет Рабочей машины. Некуда выгружать.";
        return;
    }
    if (b.UnitTable[worker].Cargo >= 1) {
        SOOBSHlbl.caption = "Эта Рабочая машина уже занята.";
        return;
    }
    b.CurUnit = building;
    b.UnloadWorker = worker;
    Timer1.enabled = false;
    otkl();
    smresurs.visible = true;
    SOOBSHlbl.caption = "Выгрузка ресурсов. Выберите ресурс и количество>";
    Command17[0].enabled = false;
    SMRESURSNAD[0].caption = "Алюминий        - " + std::to_string(static_cast<int>(home.Aluminium));
    SMRESURSNAD[1].caption = "Энергия            - " + std::to_string(static_cast<int>(home.Energy));
    SMRESURSNAD[2].caption = "Вещество Х11  - " + std::to_string(static_cast<int>(home.X11));
}

void Form3::showSlot(int s)
{
    const int code = battle.KonfSlots[static_cast<std::size_t>(s + 3)];
    // Items without a slot picture of their own (the UFO's gun) show an empty slot.
    picture1[s].picture = static_cast<forms::PictureId>(pictures::holderBase("Risor") + (code >= 0 && code <= 6 ? code : 0));
    ppushk[s].caption = std::to_string(static_cast<int>(battle.KonfSlots[static_cast<std::size_t>(s)]));
}

void Form3::picture1_MouseDown(int index)
{
    battle.DragSlot = index;
    picture1[index].beginDrag();
}

void Form3::picture1_DragDrop(int index)
{
    Battle& b = battle;
    const int from = b.DragSlot;
    std::swap(b.KonfSlots[static_cast<std::size_t>(from)], b.KonfSlots[static_cast<std::size_t>(index)]);
    std::swap(b.KonfSlots[static_cast<std::size_t>(from + 3)], b.KonfSlots[static_cast<std::size_t>(index + 3)]);
    showSlot(from);
    showSlot(index);
    GearRow& gear = b.UnitGear[b.CurUnit];
    const UnitRow& u = b.UnitTable[b.CurUnit];
    gear.WeaponCharge = b.KonfSlots[0];
    gear.WeaponKind = b.KonfSlots[3];
    gear.StoreCharge = b.KonfSlots[1];
    gear.StoreKind = b.KonfSlots[4];
    const int cx = Battle::cellOf(u.X), cy = Battle::cellOf(u.Y);
    b.GroundItemGrid[ItemCharge](cx, cy) = b.KonfSlots[2];
    b.GroundItemGrid[ItemCode](cx, cy) = b.KonfSlots[5];
}

void Form3::Command2_Click()
{
    Konf.visible = false;
    Timer1.enabled = true;
    vkl();
}

void Form3::Command16_Click(int index)
{
    Battle& b = battle;
    const BuildingRow& building = b.BuildingTable[b.CurUnit];
    static const char* const captions[3] = {"Выгрузить ресурс: алюминий", "Выгрузить ресурс: энергия", "Выгрузить ресурс: вещество Х11"};
    b.UnloadKind = index;
    b.UnloadAmount = 0;
    Label11.caption = "Количество: 0";
    Command17[0].enabled = true;
    VIGRUZ.caption = captions[index];
    const int stock = index == 0 ? building.Aluminium : index == 1 ? building.Energy : building.X11;
    kolresurs.setRange(0, std::min(stock, WorkerCapacity));
}

void Form3::kolresurs_Change()
{
    battle.UnloadAmount = kolresurs.value();
    Label11.caption = "Количество: " + std::to_string(kolresurs.value());
}

void Form3::Command17_Click(int index)
{
    Battle& b = battle;
    const int worker = b.UnloadWorker;
    if (index == 0) {
        UnitRow& u = b.UnitTable[worker];
        BuildingRow& building = b.BuildingTable[b.CurUnit];
        u.Cargo = b.UnloadAmount;
        Int16& stock = b.UnloadKind == 0 ? building.Aluminium : b.UnloadKind == 1 ? building.Energy : building.X11;
        stock -= b.UnloadAmount;
        u.CargoKind = b.UnloadKind == 0 ? ResourceAluminium : b.UnloadKind == 1 ? ResourceEnergy : ResourceX11;
        u.HomeBuilding = -1;
    }
    smresurs.visible = false;
    b.UnloadKind = 0;
    b.UnloadAmount = 0;
    VIGRUZ.caption = "Выгрузить: ";
    Label11.caption = "Количество: ";
    kolresurs.setValue(0);
    Timer1.enabled = true;
    if (index == 0) {
        UnitRow& u = b.UnitTable[worker];
        u.DestX = u.X + CellSize;
        u.DestY = u.Y;
    }
    vkl();
}

void Form3::Command4_Click()
{
    Battle& b = battle;
    if (!Timer1.enabled) return;
    for (int r = 0; r <= LastPlayerRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        if (u.SelSlot < 0 || !Battle::onCell(u.X, u.Y)) continue;
        b.DirHold[r] = 0;
        u.DestX = u.X;
        u.DestY = u.Y;
    }
}

void Form3::Klassika_Click()
{
    ClassicControls = Klassika.value() == 1;
    assistant.forget();
    feedback.speed.show(Timer1.interval, feedback.on());
    if (Picture5.visible) feedback.endPanelShown();
}

void Form3::VOVEMOUS_Click() { battle.PlaceCode = 255; }

void Form3::Check1_Click()
{
    battle.CentredWindows = Check1.value();
    movewindow();
}

// The settings panel of the battle: speed and sound, for this battle only.
void Form3::Command11_Click()
{
    if (!Timer1.enabled) return;
    Timer1.enabled = false;
    Picture6.visible = true;
    feedback.speed.show(Timer1.interval, feedback.on());
    Label6.caption = battle.SoundOff == 0 ? "Звуковое сопровождение: включено" : "Звуковое сопровождение: выключено";
    otkl();
}

void Form3::Hspeed_Change()
{
    const std::optional<int> interval = feedback.speed.moved(feedback.on());
    if (!interval) return;
    battle.TickInterval = *interval;
    Timer1.interval = battle.TickInterval;
}

void Form3::gromkostmusic_Change()
{
    for (Player p : {Player::Music, Player::Complete, Player::Failed}) setSoundVolume(p, 0, gromkostmusic.value());
}

void Form3::gromkostzvukov_Change()
{
    battle.EffectsVolume = gromkostzvukov.value();
    setSoundVolume(Player::UnitChosen, 0, battle.EffectsVolume);
    setSoundVolume(Player::BuildingChosen, 0, battle.EffectsVolume);
}

void Form3::Kofpogl_Change() { battle.SoundAbsorption = Kofpogl.value(); }

void Form3::ZVUKov_Click(int index)
{
    battle.SoundOff = index;
    Label6.caption = index == 0 ? "Звуковое сопровождение: включено" : "Звуковое сопровождение: выключено";
    if (index == 1) {
        haltSound(Player::Music);
    } else {
        startSound(Player::Music);
    }
}

void Form3::vizzv_Click()
{
    Picture6.visible = false;
    Timer1.enabled = true;
    vkl();
}

}  // namespace zorgant
