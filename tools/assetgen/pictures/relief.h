#pragma once
// Machines, buildings and rocks are modelled as coloured parts with heights and lit
// afterwards in screen space. Parts are drawn turned to their facing, but the light is
// computed from the finished height field, so it always comes from the top-left and the
// shadows always fall to the lower-right, whatever the machine's facing.
#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <memory>

#include "picture_set.h"

namespace zorgant::assetgen {

// The paint of a part and how much it shines (0 matte .. 1 polished metal).
struct Material {
    QColor colour;
    double gloss = 0.25;
};

// How a part rises above the ground. Heights are in "storeys": 1.0 is 30 drawing units,
// about a third of a cell; a tank's hull is about half a storey high.
class Rise {
public:
    static Rise flat(double h);
    // Spherical cap: `rim` at the radius, `top` at the centre.
    static Rise dome(QPointF centre, double radius, double rim, double top);
    // Cylinder lying along the line through the middle of a..b: `rim` at a and b, `top`
    // halfway between them.
    static Rise tube(QPointF a, QPointF b, double rim, double top);
    // Ring around the centre between two radii, highest halfway across (tori, rims).
    static Rise torus(QPointF centre, double inner, double outer, double rim, double top);
    // Plane rising from `from` at a to `to` at b.
    static Rise slope(QPointF a, QPointF b, double from, double to);

    QBrush brush(double gloss) const;

private:
    enum class Kind { Flat, Dome, Tube, Torus, Slope };
    Rise(Kind kind, QPointF a, QPointF b, double radius, double inner, double low, double high)
        : kind_(kind), a_(a), b_(b), radius_(radius), inner_(inner), low_(low), high_(high)
    {
    }
    Kind kind_;
    QPointF a_, b_;
    double radius_, inner_, low_, high_;
};

struct Lighting {
    bool groundShadow = true;    // cast the shadow onto a transparent background
    double outline = 0.55;       // strength of the dark rim around the silhouette
    double shadowLength = 0.33;  // drawing units of shadow per unit of height
    double bevel = 0.45;         // drawing units over which sharp steps are rounded

    // For pictures that fill their frame (ground, panels): nothing to cast a shadow on.
    static Lighting flat(double outline = 0, double bevel = 0.45);
};

class Relief {
public:
    // A relief of `frame`'s size, drawn at `oversample` times the stored pixels so the
    // lighting has room for fine bevels before it is scaled down.
    explicit Relief(const Frame& frame, int oversample = 2);
    ~Relief();
    Relief(const Relief&) = delete;
    Relief& operator=(const Relief&) = delete;

    // Placement of the following parts, in drawing units (for example a facing).
    void setTransform(const QTransform& t);
    const QTransform& transform() const { return transform_; }

    // A solid part: paints its colour and raises it to the height.
    void part(const QPainterPath& path, const Material& material, const Rise& rise);
    // A part that merges with what is under it, keeping the higher of the two heights
    // (heaped rocks, lumps of ore).
    void mound(const QPainterPath& path, const Material& material, const Rise& rise);
    // Paints colour only, leaving the height as it is (markings, stains).
    void paint(const QPainterPath& path, const QBrush& brush);
    // A ground texture under everything, stretched over the whole picture, at the given
    // height (terrain is a little above zero so that craters can sink into it).
    void underlay(const QImage& colour, double storeys = 0.0);

    // The lit picture at the frame's stored size.
    QImage render(const Lighting& lighting = {});

    QSize workSize() const { return colour_.size(); }
    double pixelsPerUnit() const { return scale_; }

private:
    void begin(QPainter& p, QImage& image) const;
    void lay(const QPainterPath& path, const Material& material, const Rise& rise, QPainter::CompositionMode heights);

    Frame frame_;
    int oversample_;
    double scale_;
    QTransform transform_;
    QImage colour_;
    QImage height_;
};

}  // namespace zorgant::assetgen
