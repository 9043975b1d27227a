#pragma once
// Small drawing helpers shared by every family: blank pictures, painters that speak
// drawing units, facings, paths and colour arithmetic.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <initializer_list>

#include "picture_set.h"

namespace zorgant::assetgen {

QImage blankImage(QSize pixels);

// Starts an anti-aliased painter on the image whose coordinates are drawing units.
void beginUnits(QPainter& painter, QImage& image, QSizeF units);

// Facings count clockwise from north in steps of 45 degrees.
inline constexpr int Facings = 8;
double facingDegrees(int facing);
// Drawing-unit transform that puts a machine drawn around (0,0) nose-up at `centre`,
// turned to the facing.
QTransform facingTransform(QPointF centre, int facing);
// Facing of the firing and walking holders' elements when only four shapes exist:
// the vehicle looks the same front and back.
inline int foldedFacing(int element) { return element % 4; }

QPainterPath rectPath(const QRectF& r, double radius = 0.0);
QPainterPath ellipsePath(QPointF centre, double rx, double ry);
inline QPainterPath circlePath(QPointF centre, double r) { return ellipsePath(centre, r, r); }
QPainterPath polygonPath(std::initializer_list<QPointF> points);
// Regular polygon around the centre, first corner pointing up (rotated by `turn` degrees).
QPainterPath regularPath(QPointF centre, double radius, int corners, double turn = 0.0);
// A thick line as an outline path, for struts, barrels and legs.
// An irregular closed outline around the centre, smoothed through its corners (rocks,
// puffs, stains); `roughness` 0 is an ellipse.
class Random;
QPainterPath blobPath(QPointF centre, double rx, double ry, double roughness, Random& random, int corners = 14);
// The same outline with straight edges: chipped stone and ore.
QPainterPath shardPath(QPointF centre, double rx, double ry, double roughness, Random& random, int corners = 7);
QPainterPath strokePath(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::RoundCap);
QPainterPath segmentPath(QPointF a, QPointF b, double width, Qt::PenCapStyle cap = Qt::RoundCap);

QColor mix(const QColor& a, const QColor& b, double t);
QColor scaled(const QColor& c, double factor);
QColor withAlpha(const QColor& c, double alpha);

// A soft additive light: bright core fading to nothing at `radius`.
void glow(QPainter& painter, QPointF centre, double radius, const QColor& colour, double strength = 1.0);

}  // namespace zorgant::assetgen

namespace zorgant::assetgen {

// A painter on a finished picture in drawing units, placed like the relief's parts were
// (for light, fire and markings that are not lit).
void beginOverlay(QPainter& painter, QImage& image, const Frame& frame, const QTransform& placement = {});

}  // namespace zorgant::assetgen
