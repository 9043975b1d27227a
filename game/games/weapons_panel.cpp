// The weapons factory's panel.
#include "weapons_panel.h"

#include "../render/battle_pictures.h"
#include "../state/economy.h"
#include "form3.h"
#include "order_panel.h"
#include "panel_kit.h"

namespace zorgant {

using namespace panelkit;

namespace {

// The panel holds six item cells in two columns and three rows.
constexpr double Width = 8900, Height = 5050;
constexpr double CellWidth = 4300, CellHeight = 1250, Top = 650, PictureSize = 960;

}  // namespace

WeaponsPanel::WeaponsPanel(Form3& form)
    : BUILDOR(form, "BUILDOR"), res(form, "res"), Borpic(form, "Borpic"), Bor(form, "Bor"), Restr(form, "Restr"),
      Command5(form, "Command5"), f_(form)
{
    panel(BUILDOR, Width, Height);
    layOutStocks(res[0], res[1], res[2], BUILDOR, Width);
    const char* const items[6] = {"Пушка", "Пр-1", "СРП", "Смерть", "Маленькая ракетница", "Ремонтный ящик"};
    for (int i = 0; i < 6; ++i) {
        // The column is i % 2 and the row is i / 2, so item 3 lands at x = 4600 and y = 1900.
        const double x = 300 + CellWidth * (i % 2), y = Top + CellHeight * (i / 2);
        place(Borpic[i], BUILDOR, x, y, PictureSize, PictureSize);
        Borpic[i].backColor = PanelBack;
        Borpic[i].border = false;
        // The items use Risor elements 1..6; element 0 is not shown here.
        Borpic[i].picture = holder("Risor")[i + 1];
        button(Bor[i], BUILDOR, x + 1100, y + 60, 2900, 450, items[i], CommandFont);
        // Items are numbered 1..6 in the price and order calls, one above the button index.
        const Price price = itemPrice(i + 1);
        const int amounts[3] = {price.Aluminium, price.Energy, price.X11};
        for (int r = 0; r < 3; ++r) {
            forms::Label& caption = Restr[3 * i + r];
            // The three price labels of an item sit 980 apart, each in its resource's colour.
            label(caption, BUILDOR, x + 1100 + 980 * r, y + 600, 940, 300, std::to_string(amounts[r]), PanelFont);
            caption.foreColor = ResourceColours[r];
            caption.alignment = forms::Label::Align::Centre;
        }
        Bor[i].onClick = [this, i] { Bor_Click(i); };
    }
    button(Command5, BUILDOR, (Width - 2400) / 2, Height - 700, 2400, 450, "Отмена", CommandFont);
    Command5.onClick = [this] { Command5_Click(); };
}

// Each opening recolours every price against the stocks of the factory in CurUnit, aluminium,
// energy and Х11 in the order of the labels.
void WeaponsPanel::open()
{
    f_.movewindow();
    openOrderPanel(f_, BUILDOR, res[0], res[1], res[2]);
    const std::array<int, 3> stock = stocksOf(f_.battle.BuildingTable[f_.battle.CurUnit]);
    for (int i = 0; i < 6; ++i) {
        const std::array<int, 3> price = amounts(itemPrice(i + 1));
        for (int r = 0; r < 3; ++r) colourByStock(f_, Restr[3 * i + r], r, price[r], stock[r]);
    }
    f_.SOOBSHlbl.caption = "Выберите предмет>";
}

void WeaponsPanel::Bor_Click(int index)
{
    // A caption that does not read as a price throws GameError, which reportUnexpectedError
    // reports.
    Battle& b = f_.battle;
    try {
        // The captions are the price list.
        const Price price{priceFromCaption(Restr[3 * index].caption), priceFromCaption(Restr[3 * index + 1].caption),
                          priceFromCaption(Restr[3 * index + 2].caption)};
        // The panel stays open.
        BuildingRow& factory = b.BuildingTable[b.CurUnit];
        // When the stocks fall short, nothing is paid and feedback names the refusal.
        if (!canPay(factory, price)) {
            f_.feedback.orderRefused(factory, price);
            return;
        }
        // Paid when ordered; the panel closes and the countdown starts.
        pay(factory, price);
        closeOrderPanel(f_, BUILDOR);
        // The order uses item number index + 1, as itemPrice does.
        f_.rules.orderItem(index + 1);
    } catch (const GameError&) {
        f_.reportUnexpectedError();
    }
}

// Closing without a click on an item orders nothing.
void WeaponsPanel::Command5_Click() { closeOrderPanel(f_, BUILDOR); }

}  // namespace zorgant
