#pragma once
// The large pictures of the screens that close a battle are scenes, not sprites: skies,
// ridges and machines seen from the side, dark against the light behind them as on the
// title picture, with a thin bright rim where that light catches their edges. These are
// the pieces they share. Coordinates are the scene's drawing units (one unit a screen
// pixel of the picture's window).
#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <initializer_list>
#include <utility>

#include "noise.h"

namespace zorgant::assetgen {

// A sky from top to bottom through the given stops (0 = top of `area`, 1 = bottom).
void skyGradient(QPainter& p, const QRectF& area, std::initializer_list<std::pair<double, QColor>> stops);

// Stars scattered over `area`, thinning out towards its bottom edge (the glow of the air).
void stars(QPainter& p, Random& random, const QRectF& area, int count, double brightness = 1.0);

// A ridge line across the width: a closed shape from the ridge down to `bottom`.
// `height` is the largest rise above `baseY`; `jagged` 0 rolls, 1 is broken rock.
QPainterPath ridgePath(double width, double baseY, double height, double bottom, double jagged, Random& random,
                       int peaks = 9);

// Fills a shape in `body` and lights the edge that faces `light` (a direction in drawing
// units, for example (-1, -0.4) for light from the upper left) with `rim`.
void rimLit(QPainter& p, const QPainterPath& shape, const QColor& body, const QColor& rim, QPointF light,
            double rimWidth = 1.6);

// Soft, faint band of light over `area` (haze in front of far ridges).
void haze(QPainter& p, const QRectF& area, const QColor& colour, double strength);

// Machines in profile, standing on `ground` (the middle of their footprint), `size`
// drawing units long, facing right (or left when `left`). Shapes only: the scene paints
// them with rimLit and adds its own lights.
QPainterPath tankProfile(QPointF ground, double size, bool left = false);
// The tank's road wheels, for a slightly lighter tone inside its tracks.
QPainterPath tankWheels(QPointF ground, double size, bool left = false);
// The walking "Чёрная смерть": a low body on jointed legs; `stride` (0..1) moves the legs.
QPainterPath spiderProfile(QPointF ground, double size, double stride, bool left = false);
// The leader machine "ЗОТ-1.1" as the battle has it: a pointed hull hovering on ball pods,
// a glass command dome, the gun forward, a radar dish and antennas at the back; its pods
// and its crimson flank armour as shapes of their own, for their own tones.
QPainterPath leaderProfile(QPointF ground, double size, bool left = false);
QPainterPath leaderWheels(QPointF ground, double size, bool left = false);
QPainterPath leaderFins(QPointF ground, double size, bool left = false);
// The same leader machine broken: tipped onto its nose, dome smashed, dish and a pod
// thrown off beside it.
QPainterPath leaderWreckProfile(QPointF ground, double size);
QPainterPath leaderWreckWheels(QPointF ground, double size);
QPainterPath leaderWreckFins(QPointF ground, double size);

// Where a machine's eyes or lamps are, for the glows the scene adds.
QPointF spiderEye(QPointF ground, double size, bool left = false);
QPointF leaderMastTop(QPointF ground, double size, bool left = false);

// A column of smoke rising from `base` and leaning with the wind (`lean` units sideways
// per unit up), lit on one side by `light`.
void smokeColumn(QPainter& p, QPointF base, double height, double width, double lean, const QColor& dark,
                 const QColor& lit, Random& random, double density = 0.8);

// Upward tongues of fire over a burning thing seen from the side; another random
// sequence gives other shapes, for the frames of a flickering loop.
void sideFlames(QPainter& p, QPointF base, double width, double height, Random& random, double heat = 1.0);

}  // namespace zorgant::assetgen
