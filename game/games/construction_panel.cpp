// The construction centre's panel.
#include "construction_panel.h"

#include "../render/battle_pictures.h"
#include "../state/economy.h"
#include "form3.h"
#include "order_panel.h"
#include "panel_kit.h"

namespace zorgant {

using namespace panelkit;

namespace {

// The panel's size, shared by the panel itself and by the stock labels' layout.
constexpr double Width = 8400, Height = 3850;

// What each building is for, and what it costs (from the price list).
std::string description(int kind)
{
    // Building kinds run from 1 to 4, so kind k reads texts[k - 1].
    static const char* const texts[4] = {
        "Строительный Центр.\nВозводит здания не дальше 10 клеток от себя и хранит ресурсы, которые ему привозят "
        "рабочие машины.",
        "Завод Машин.\nСобирает боевые и рабочие машины; готовая машина выезжает из ворот в передней стене.",
        "Завод Вооружения.\nИзготавливает оружие и ремонтные ящики; готовый предмет кладёт на площадку перед правым "
        "крылом.",
        "СБ — солнечная батарея.\nДержит перед собой неиссякаемый источник энергии: рабочие машины берут там энергию "
        "без конца.",
    };
    const Price price = buildingPrice(kind);
    return std::string(texts[kind - 1]) + "\n\nЦена: алюминий " + std::to_string(price.Aluminium) + ", энергия " +
           std::to_string(price.Energy) + ", Вещество Х11 " + std::to_string(price.X11) + ".";
}

}  // namespace

// The four description labels occupy the same rectangle, and only the one for the current choice
// is shown.
ConstructionPanel::ConstructionPanel(Form3& form)
    : buildzd(form, "buildzd"), Al(form, "Al"), BZDPIC(form, "BZDPIC"), Label1(form, "Label1"), lb(form, "lb"), rb(form, "rb"),
      Buildbutton(form, "Buildbutton"), Canc(form, "Canc"), f_(form)
{
    panel(buildzd, Width, Height);
    layOutStocks(Al[0], Al[1], Al[2], buildzd, Width);
    place(BZDPIC, buildzd, 300, 650, 3600, 2400);
    BZDPIC.backColor = forms::colors::Black;
    for (int k = 0; k < 4; ++k) {
        label(Label1[k], buildzd, 4150, 650, 3950, 2400, description(k + 1));
        // Only the first description starts visible, to match the BuildChoice of 1 that open sets.
        Label1[k].visible = k == 0;
    }
    button(lb, buildzd, 300, 3200, 1750, 450, "<", CommandFont);
    button(rb, buildzd, 2150, 3200, 1750, 450, ">", CommandFont);
    button(Buildbutton, buildzd, 4150, 3200, 1900, 450, "Построить", CommandFont);
    button(Canc, buildzd, 6200, 3200, 1900, 450, "Отмена", CommandFont);

    lb.onClick = [this] { lb_Click(); };
    rb.onClick = [this] { rb_Click(); };
    Buildbutton.onClick = [this] { Buildbutton_Click(); };
    Canc.onClick = [this] { Canc_Click(); };
}

void ConstructionPanel::open()
{
    f_.movewindow();
    openOrderPanel(f_, buildzd, Al[0], Al[1], Al[2]);
    f_.SOOBSHlbl.caption = "Выберите здание>";
    // Every opening starts from the first building, whatever was chosen last time.
    f_.battle.BuildChoice = 1;
    showChoice();
}

void ConstructionPanel::showChoice()
{
    const int choice = f_.battle.BuildChoice;
    // Picture choice - 1 of "zdkart" matches building kind `choice`.
    BZDPIC.picture = holder("zdkart")[choice - 1];
    for (int k = 0; k < 4; ++k) Label1[k].visible = k == choice - 1;
    const std::array<int, 3> price = amounts(buildingPrice(choice));
    // Here CurUnit is a building row, the centre's; each stock label is coloured by comparing its
    // price with that stock.
    const std::array<int, 3> stock = stocksOf(f_.battle.BuildingTable[f_.battle.CurUnit]);
    for (int r = 0; r < 3; ++r) colourByStock(f_, Al[r], r, price[r], stock[r]);
}

void ConstructionPanel::lb_Click()
{
    // The choice stays within 1..4; at either end the press only redraws the same choice.
    if (f_.battle.BuildChoice > 1) f_.battle.BuildChoice -= 1;
    showChoice();
}

void ConstructionPanel::rb_Click()
{
    if (f_.battle.BuildChoice < 4) f_.battle.BuildChoice += 1;
    showChoice();
}

void ConstructionPanel::Buildbutton_Click()
{
    Battle& b = f_.battle;
    BuildingRow& centre = b.BuildingTable[b.CurUnit];
    const Price price = buildingPrice(b.BuildChoice);
    // On payment PlaceCode becomes 250 + choice (choice 2 gives 252), the battle runs again and
    // the panel hides, so the next press on the map picks the site. Without payment, feedback
    // names the refusal and the panel stays open.
    if (canPay(centre, price)) {
        pay(centre, price);
        b.PlaceCode = 250 + b.BuildChoice;
        f_.Timer1.enabled = true;
        buildzd.visible = false;
        f_.SOOBSHlbl.caption = "Укажите место строительства>";
    } else {
        f_.feedback.orderRefused(centre, price);
    }
    // The centre's position is stored in both branches, after the payment or the refusal.
    b.BuildFromX = centre.X;
    b.BuildFromY = centre.Y;
    // vkl runs only when the timer is on, which after a successful payment it always is.
    if (f_.Timer1.enabled) f_.vkl();
}

void ConstructionPanel::Canc_Click() { closeOrderPanel(f_, buildzd); }

}  // namespace zorgant
