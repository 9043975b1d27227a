#pragma once
// What the three order panels share: they stop the battle while they are open and show
// the stocks of the building that orders, three labels in a row across their top.
#include <array>
#include <string>

#include "../../platform/forms/controls.h"
#include "../state/economy.h"
#include "form3.h"
#include "panel_kit.h"

namespace zorgant {

// The battle stops and the panel shows the stocks of the building in row CurUnit.
inline void openOrderPanel(Form3& f, forms::PictureBox& panel, forms::Label& aluminium, forms::Label& energy, forms::Label& x11)
{
    const BuildingRow& building = f.battle.BuildingTable[f.battle.CurUnit];
    f.Timer1.enabled = false;
    panel.visible = true;
    aluminium.caption = "Алюминий - " + std::to_string(static_cast<int>(building.Aluminium));
    energy.caption = "Энергия - " + std::to_string(static_cast<int>(building.Energy));
    x11.caption = "Вещество Х11 - " + std::to_string(static_cast<int>(building.X11));
}

// The panel closes and the battle goes on.
inline void closeOrderPanel(Form3& f, forms::PictureBox& panel)
{
    panel.visible = false;
    f.Timer1.enabled = true;
    f.vkl();
}

// A caption of resource 0..2 (aluminium, energy, Х11) in its resource's colour, or in the
// warning colour when the amount it stands for is more than the stock that pays it. The
// warning helps the player and changes nothing of the order: under "Классическое
// управление" every caption keeps its resource's colour.
inline void colourByStock(const Form3& f, forms::Label& caption, int resource, int amount, int stock)
{
    caption.foreColor = !f.ClassicControls && amount > stock ? panelkit::ShortColour : panelkit::ResourceColours[resource];
}

// The three amounts of a price, by resource, and the three stocks of a building.
inline std::array<int, 3> amounts(const Price& p) { return {p.Aluminium, p.Energy, p.X11}; }
inline std::array<int, 3> stocksOf(const BuildingRow& b) { return {b.Aluminium, b.Energy, b.X11}; }

// The stock labels laid out in a row across the top of a panel, in the resources' colours.
inline void layOutStocks(forms::Label& aluminium, forms::Label& energy, forms::Label& x11, forms::Control& panel, double width)
{
    const double column = (width - 600) / 3;
    forms::Label* labels[3] = {&aluminium, &energy, &x11};
    for (int i = 0; i < 3; ++i) {
        panelkit::label(*labels[i], panel, 300 + column * i, 200, column - 100, 300, "", panelkit::CommandFont);
        labels[i]->foreColor = panelkit::ResourceColours[i];
        labels[i]->wordWrap = false;
    }
}

}  // namespace zorgant
