#pragma once
// The colours of the game's world, in one place so every family stays in the same key:
// muted, slightly alien ground; weathered military metal; bright colour only in light.
#include <QColor>

#include "relief.h"

namespace zorgant::assetgen::palette {

// Ground.
inline const QColor GrassDeep{70, 88, 62};
inline const QColor GrassLight{112, 124, 82};
inline const QColor GrassDry{122, 116, 80};
inline const QColor GrassBlue{74, 98, 90};
inline const QColor Soil{92, 80, 62};
inline const QColor Ash{46, 42, 38};
inline const QColor Char{24, 22, 21};
inline const QColor Rock{118, 112, 104};
inline const QColor RockDark{78, 74, 70};
inline const QColor Aluminium{170, 176, 184};
inline const QColor X11{236, 204, 58};
inline const QColor Energy{70, 226, 236};

// Machines.
inline const Material Hull{QColor(116, 124, 106), 0.35};
inline const Material HullLight{QColor(142, 148, 128), 0.35};
inline const Material HullDark{QColor(84, 90, 80), 0.3};
inline const Material Steel{QColor(150, 154, 158), 0.7};
inline const Material Gunmetal{QColor(70, 74, 78), 0.6};
inline const Material Rubber{QColor(48, 46, 44), 0.1};
inline const Material Brass{QColor(176, 146, 84), 0.8};
inline const Material Glass{QColor(70, 120, 140), 0.95};
inline const Material Hazard{QColor(214, 168, 40), 0.3};
inline const Material Concrete{QColor(132, 128, 118), 0.08};
inline const Material Leader{QColor(128, 44, 40), 0.45};

// Light.
inline const QColor Flash{255, 236, 170};
inline const QColor Fire{255, 150, 40};
inline const QColor Ember{220, 70, 20};
inline const QColor Smoke{54, 52, 50};
inline const QColor Beam{150, 200, 255};
inline const QColor Venom{170, 80, 255};
inline const QColor Toxic{120, 255, 110};
inline const QColor SignalRed{255, 60, 40};
inline const QColor SignalGreen{90, 255, 120};

}  // namespace zorgant::assetgen::palette
