#pragma once
// Light and smoke shared by the firing machines, the wrecks and the explosions. All of
// it is drawn unlit over finished pictures, in drawing units.
#include <QPainter>

#include "noise.h"

namespace zorgant::assetgen {

// A muzzle flash at `tip`, blasting towards `direction` degrees (0 = up, clockwise).
void muzzleFlash(QPainter& p, QPointF tip, double size, double direction, const QColor& colour);
// A ragged fireball: hot core, orange body and dark-red fringe.
void fireball(QPainter& p, QPointF centre, double radius, Random& random, double heat = 1.0);
// A few soft, overlapping smoke puffs around the centre.
void smokeCloud(QPainter& p, QPointF centre, double radius, Random& random, double density, int puffs = 7);
// Licking flames rising from a patch, for burning wrecks.
void flames(QPainter& p, QPointF centre, double size, Random& random, double heat = 1.0);
// A star of sharp rays, for sparks and flashes.
void rays(QPainter& p, QPointF centre, double inner, double outer, int count, double turn, const QColor& colour,
          double width);

}  // namespace zorgant::assetgen
