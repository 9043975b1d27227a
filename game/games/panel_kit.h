#pragma once
// The look of the battle screen's panels and the few steps every panel's layout repeats:
// a hidden panel of the command column's colour, and labels, buttons and bars placed on it.
#include <string>

#include "../../platform/forms/controls.h"

namespace zorgant::panelkit {

inline const forms::Color PanelBack{44, 48, 52};
inline const forms::Color PanelText{224, 224, 216};
inline const forms::Color Amber{255, 196, 64};
inline const forms::Color MessageGreen{96, 255, 96};
// The colours of the three resources in the panels' captions and the map preview: the
// minimap's grey, cyan and yellow, softened so that they read well as text on the panel.
inline const forms::Color AluminiumColour{200, 200, 200};
inline const forms::Color EnergyColour{96, 232, 240};
inline const forms::Color X11Colour{246, 226, 88};
inline const forms::Color ResourceColours[3] = {AluminiumColour, EnergyColour, X11Colour};
// A price that the building's stock cannot pay (a hint above the game's own panels).
inline const forms::Color ShortColour{255, 84, 84};

inline const forms::Font SmallFont{"MS Sans Serif", 7, false};
inline const forms::Font PanelFont{"MS Sans Serif", 8.25, false};
inline const forms::Font CommandFont{"MS Sans Serif", 9, true};
inline const forms::Font BigFont{"MS Sans Serif", 18, true};

inline void panel(forms::PictureBox& box, double width, double height)
{
    box.width = width;
    box.height = height;
    box.backColor = PanelBack;
    box.visible = false;
}

inline void place(forms::Control& c, forms::Control& container, double x, double y, double w, double h)
{
    c.container = &container;
    c.move(x, y, w, h);
}

inline void label(forms::Label& l, forms::Control& container, double x, double y, double w, double h, const std::string& caption,
                  const forms::Font& font = PanelFont)
{
    place(l, container, x, y, w, h);
    l.caption = caption;
    l.foreColor = PanelText;
    l.transparent = true;
    l.font = font;
}

inline void button(forms::CommandButton& b, forms::Control& container, double x, double y, double w, double h,
                   const std::string& caption, const forms::Font& font = PanelFont)
{
    place(b, container, x, y, w, h);
    b.caption = caption;
    b.font = font;
}

inline void bar(forms::ScrollBar& s, forms::Control& container, double x, double y, double w, int min, int max, int small, int large)
{
    place(s, container, x, y, w, 255);
    s.min = min;
    s.max = max;
    s.smallChange = small;
    s.largeChange = large;
}

}  // namespace zorgant::panelkit
