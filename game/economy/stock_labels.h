#pragma once
// The three stock labels that every order panel shows for the building it orders at.
#include <string>

#include "../../platform/forms/controls.h"
#include "../games/panel_kit.h"
#include "../state/tables.h"

namespace zorgant {

inline void showStocks(forms::Label& aluminium, forms::Label& energy, forms::Label& x11, const BuildingRow& building)
{
    aluminium.caption = "Алюминий - " + std::to_string(static_cast<int>(building.Aluminium));
    energy.caption = "Энергия - " + std::to_string(static_cast<int>(building.Energy));
    x11.caption = "Вещество Х11 - " + std::to_string(static_cast<int>(building.X11));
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
