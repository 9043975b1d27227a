#pragma once
// What the three order panels share: they stop the battle while they are open and show
// the stocks of the building that orders, three labels in a row across their top.
#include <string>

#include "../../platform/forms/controls.h"
#include "../games/form3.h"
#include "../games/panel_kit.h"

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

// The stock labels laid out in a row across the top of a panel, in the resources' colours.
inline void layOutStocks(forms::Label& aluminium, forms::Label& energy, forms::Label& x11, forms::Control& panel, double width)
{
    const double column = (width - 600) / 3;
    forms::Label* labels[3] = {&aluminium, &energy, &x11};
    const forms::Color colours[3] = {panelkit::AluminiumColour, panelkit::EnergyColour, panelkit::X11Colour};
    for (int i = 0; i < 3; ++i) {
        panelkit::label(*labels[i], panel, 300 + column * i, 200, column - 100, 300, "", panelkit::CommandFont);
        labels[i]->foreColor = colours[i];
        labels[i]->wordWrap = false;
    }
}

}  // namespace zorgant
