// The machine factory's panel.
#include "machine_panel.h"

#include <vector>

#include "../render/battle_pictures.h"
#include "../state/economy.h"
#include "form3.h"
#include "order_panel.h"
#include "panel_kit.h"

namespace zorgant {

using namespace panelkit;

namespace {

// Sizes are in the form's units. Square buttons sit 200 apart, and three price rows of 260 begin
// 60 below them.
constexpr double Width = 8400, Height = 4100;
constexpr double ButtonSize = 1400, ButtonGap = 200, ButtonTop = 650, PriceTop = ButtonTop + ButtonSize + 60, PriceHeight = 260;

// The buttons in the order of their unit kinds' price labels, with the kind each builds.
struct Button {
    // A pointer to member lets the table stay constexpr and be applied to any panel instance.
    forms::PictureBox MachinePanel::*box;
    int kind;
};
// The index in this table also picks the picture from the "mashknop" holder, so reordering entries
// changes the pictures.
constexpr Button Buttons[] = {
    {&MachinePanel::Btank, KindTank},       {&MachinePanel::Razv, KindScout},          {&MachinePanel::Picture3, KindBlackDeath},
    {&MachinePanel::Picture2, KindLauncher}, {&MachinePanel::Transportpic, KindWorker},
};

}  // namespace

MachinePanel::MachinePanel(Form3& form)
    : Build(form, "Build"), Met(form, "Met"), Energy(form, "Energy"), Metan(form, "Metan"), Btank(form, "Btank"), Razv(form, "Razv"),
      Picture3(form, "Picture3"), Picture2(form, "Picture2"), Transportpic(form, "Transportpic"), cenaunit(form, "cenaunit"),
      vozmexit(form, "vozmexit"), Cancel(form, "Cancel"), f_(form)
{
    panel(Build, Width, Height);
    layOutStocks(Met, Energy, Metan, Build, Width);
    // Labels come three per kind: p / 3 is the kind and p % 3 the resource (aluminium, energy,
    // X11, as pisatelceniunitov fills them).
    for (int p = 0; p < 18; ++p) {
        label(cenaunit[p], Build, 0, 0, ButtonSize, PriceHeight - 10, "", SmallFont);
        cenaunit[p].foreColor = ResourceColours[p % 3];
        cenaunit[p].alignment = forms::Label::Align::Centre;
        // The leader machine has its prices but no factory builds it.
        if (p / 3 == KindLeader) cenaunit[p].visible = false;
    }
    // Buttons are created at x = 0; arrange moves them into place.
    for (int i = 0; i < 5; ++i) {
        forms::PictureBox& box = this->*Buttons[i].box;
        place(box, Build, 0, ButtonTop, ButtonSize, ButtonSize);
        box.backColor = forms::colors::Black;
        box.picture = holder("mashknop")[i];
    }
    // Arrange must run after the labels exist, because it also moves each kind's price labels.
    arrange();
    label(vozmexit, Build, 300, PriceTop + 3 * PriceHeight + 150, Width - 600, 300, "");
    vozmexit.alignment = forms::Label::Align::Centre;
    button(Cancel, Build, (Width - 2400) / 2, Height - 700, 2400, 450, "Отмена", CommandFont);

    // A picture button is clicked with the left button.
    const auto click = [](auto handler) {
        return [handler](forms::MouseButton button, int, double, double) {
            if (button == forms::MouseButton::Left) handler();
        };
    };
    Btank.onMouseDown = click([this] { Btank_Click(); });
    Razv.onMouseDown = click([this] { Razv_Click(); });
    Picture3.onMouseDown = click([this] { Picture3_Click(); });
    Picture2.onMouseDown = click([this] { Picture2_Click(); });
    Transportpic.onMouseDown = click([this] { Transportpic_Click(); });
    Cancel.onClick = [this] { Cancel_Click(); };
}

void MachinePanel::arrange()
{
    std::vector<const Button*> shown;
    for (const Button& b : Buttons) {
        if ((this->*b.box).visible) shown.push_back(&b);
    }
    // Centres the visible buttons. With all five, the row is 5·1400 + 4·200 = 7800 wide and starts
    // at x = 300; with three, it is 4600 wide and starts at 1900. With none, the loop does
    // nothing.
    const double row = shown.size() * ButtonSize + (shown.size() - 1.0) * ButtonGap;
    double x = (Width - row) / 2;
    for (const Button* b : shown) {
        (this->*b->box).move(x, ButtonTop);
        // Uses labels 3·kind to 3·kind + 2, so each button's kind must lie in 0 to 5.
        for (int r = 0; r < 3; ++r) cenaunit[3 * b->kind + r].move(x, PriceTop + PriceHeight * r);
        x += ButtonSize + ButtonGap;
    }
}

void MachinePanel::hideOtherFaction(int faction)
{
    // Faction 0 hides two buttons and labels 3 to 8, the price rows of kinds 1 and 2. Faction 1
    // hides one button and labels 0 to 2. Any other value hides nothing but still re-centres.
    // Nothing here shows a hidden button again.
    if (faction == 0) {
        Picture3.visible = false;
        Razv.visible = false;
        for (int p = 3; p <= 8; ++p) cenaunit[p].visible = false;
    } else if (faction == 1) {
        Btank.visible = false;
        for (int p = 0; p <= 2; ++p) cenaunit[p].visible = false;
    }
    arrange();
}

void MachinePanel::pisatelceniunitov()
{
    const Battle& b = f_.battle;
    for (int p = 0; p < 18; ++p) {
        cenaunit[p].caption.clear();
        const PriceRow& price = b.PriceTable[p / 3];
        // The resource is chosen by p % 3, in the same order as the label colours.
        const int value = p % 3 == 0 ? price.Aluminium : p % 3 == 1 ? price.Energy : price.X11;
        cenaunit[p].caption = std::to_string(value);
    }
}

void MachinePanel::open()
{
    const Battle& b = f_.battle;
    const BuildingRow& factory = b.BuildingTable[b.CurUnit];
    openOrderPanel(f_, Build, Met, Energy, Metan);
    // Each price label is coloured by whether the factory's own stock covers that amount.
    const std::array<int, 3> stock = stocksOf(factory);
    for (const Button& button : Buttons) {
        const std::array<int, 3> price = amounts(unitPrice(b, button.kind));
        for (int r = 0; r < 3; ++r) colourByStock(f_, cenaunit[3 * button.kind + r], r, price[r], stock[r]);
    }
    f_.SOOBSHlbl.caption = "- - - -";
    // The exit cell is at (X + 1, Y - 1). The same message goes to the status label.
    vozmexit.caption = !b.cellOpen(factory.X + 1, factory.Y - 1) ? "Место перед выходом из здания занято. Постройка невозможна."
                                                                       : "Выберите объект>";
    f_.SOOBSHlbl.caption = vozmexit.caption;
}

void MachinePanel::order(int kind)
{
    Battle& b = f_.battle;
    const BuildingRow& factory = b.BuildingTable[b.CurUnit];
    // The panel stays open.
    if (!canPay(factory, unitPrice(b, kind)) || !b.cellOpen(factory.X + 1, factory.Y - 1)) {
        f_.feedback.orderRefused(factory, unitPrice(b, kind));
        return;
    }
    // Without a free row nothing is built and nothing is paid.
    Build.visible = false;
    // A negative row means no row is free.
    const int row = b.freeUnitRow(true);
    if (row >= 0) {
        // The machine waits inside the factory in the side's first free row, numbered for its kind.
        f_.rules.assembleMachine(row, kind);
        Int16& counter = b.counters.column(Counters::ofUnitKind(kind));
        // The number is the counter plus one, and the counter then keeps it. From a counter of 0,
        // the first machine of a kind is number 1.
        b.UnitTable[row].Number = counter + 1;
        counter += 1;
        // The factory's countdown starts, its exit closes and it pays.
        f_.rules.startAssembly(kind);
    }
    // The panel closes.
    Cancel_Click();
}

// Each picture button orders the kind paired with it in Buttons.
void MachinePanel::Btank_Click() { order(KindTank); }
void MachinePanel::Razv_Click() { order(KindScout); }
void MachinePanel::Picture3_Click() { order(KindBlackDeath); }
void MachinePanel::Picture2_Click() { order(KindLauncher); }
void MachinePanel::Transportpic_Click() { order(KindWorker); }

// Closing goes through closeOrderPanel, which order also reaches after a build.
void MachinePanel::Cancel_Click() { closeOrderPanel(f_, Build); }

}  // namespace zorgant
