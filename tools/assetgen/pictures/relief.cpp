/*
 * Builds lit pictures from two oversampled work images drawn in drawing units. One holds colour;
 * in the other, red holds height in storeys up to MaxStoreys and green holds gloss. Rise turns a
 * shape's height profile into a gradient brush, and Relief's part, mound, paint and underlay lay
 * colour and heights. render then derives normals, occlusion and cast shadows from the heights,
 * lights each pixel with diffuse and specular terms, shrinks the result to the frame's size and
 * adds a dark outline and a ground shadow beneath. Every drawing call must come before render,
 * which reads both images.
 */
#include "relief.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorgant::assetgen {

namespace {

// Heights are stored in 16 bits up to this many storeys (mountains and tall buildings).
constexpr double MaxStoreys = 3.0;
// One storey is 30 drawing units, three tenths of a 100-unit cell; it turns stored storeys into
// pixel heights for slopes and shadows.
constexpr double UnitsPerStorey = 30.0;

QColor heightColour(double storeys, double gloss)
{
    // Red is height as a fraction of MaxStoreys (1.5 storeys gives 0.5), and green is gloss; both
    // are clamped, so heights above MaxStoreys are stored as MaxStoreys.
    return QColor::fromRgbF(static_cast<float>(std::clamp(storeys / MaxStoreys, 0.0, 1.0)),
                            static_cast<float>(std::clamp(gloss, 0.0, 1.0)), 0.0f, 1.0f);
}

template <typename Gradient, typename Profile>
QBrush profileBrush(Gradient g, double gloss, Profile profile)
{
    // The profile is sampled at 25 stops (t = 0, 1/24, ..., 1), and Qt interpolates linearly
    // between them, so curved profiles are approximated by straight pieces.
    constexpr int Stops = 24;
    for (int i = 0; i <= Stops; ++i) {
        const double t = static_cast<double>(i) / Stops;
        g.setColorAt(t, heightColour(profile(t), gloss));
    }
    return QBrush(g);
}

// A plane of floats the size of the work images, read with clamped edges so that a
// picture lit alone matches its neighbours where their heights continue.
struct Field {
    int w = 0, h = 0;
    std::vector<float> v;
    Field(int width, int height) : w(width), h(height), v(static_cast<std::size_t>(width) * height, 0.0f) {}
    float& at(int x, int y) { return v[static_cast<std::size_t>(y) * w + x]; }
    float get(int x, int y) const
    {
        // Clamping repeats the edge pixels outward, so blurs, slope differences and shadow rays
        // that read past the border see the edge continue.
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return v[static_cast<std::size_t>(y) * w + x];
    }
};

void boxBlurPass(Field& f, int radius, bool horizontal)
{
    if (radius <= 0) return;
    Field out(f.w, f.h);
    // A running-sum box blur: the window sum starts over samples -radius..radius, then slides by
    // adding the sample that enters and removing the one that leaves, so each line costs the same
    // whatever the radius; radius 2 averages 5 samples.
    const int n = 2 * radius + 1;
    const int lines = horizontal ? f.h : f.w, length = horizontal ? f.w : f.h;
    for (int line = 0; line < lines; ++line) {
        auto sample = [&](int i) { return horizontal ? f.get(i, line) : f.get(line, i); };
        double sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += sample(i);
        for (int i = 0; i < length; ++i) {
            (horizontal ? out.at(i, line) : out.at(line, i)) = static_cast<float>(sum / n);
            sum += sample(i + radius + 1) - sample(i - radius);
        }
    }
    f = std::move(out);
}

// By default two rounds of horizontal and vertical box passes are made, which together come close
// to a Gaussian blur.
Field blurred(Field f, int radius, int passes = 2)
{
    for (int i = 0; i < passes; ++i) {
        boxBlurPass(f, radius, true);
        boxBlurPass(f, radius, false);
    }
    return f;
}

// How much of each pixel lies in the shadow of something taller towards the light.
Field castShadows(const Field& height, double pixelsPerUnit, double shadowLength)
{
    Field shade(height.w, height.h);
    const double storeyPixels = UnitsPerStorey * pixelsPerUnit;
    // No shadow can reach farther than the tallest point's height times shadowLength, so the ray
    // ends there.
    const double tallest = *std::max_element(height.v.begin(), height.v.end());
    // Ray steps are at least one pixel and about 0.6 units long; a shadow deepens from none to
    // full over 1.5 units of height above the ray.
    const double step = std::max(1.0, pixelsPerUnit * 0.6);
    const double softness = 1.5 * pixelsPerUnit;
    // The ray towards the light, a little more from the top than from the left, walked in
    // whole-pixel offsets worked out once.
    struct Offset {
        int x, y;
        double rise;
    };
    std::vector<Offset> ray;
    // Each offset moves up and to the left by 0.6 and 0.8 of the distance d, a unit direction, and
    // records the ray's rise there, d / shadowLength; with shadowLength 2 the ray climbs one pixel
    // for every two it travels.
    for (double d = step; d <= tallest * storeyPixels * shadowLength; d += step)
        ray.push_back({static_cast<int>(std::lround(-0.6 * d)), static_cast<int>(std::lround(-0.8 * d)), d / shadowLength});
    for (int y = 0; y < height.h; ++y) {
        for (int x = 0; x < height.w; ++x) {
            const double base = height.get(x, y) * storeyPixels;
            const double headroom = tallest * storeyPixels - base;
            double dark = 0;
            for (const Offset& o : ray) {
                // Once the ray has risen past the greatest height left above this pixel, nothing
                // farther can block it, so the walk stops.
                if (o.rise >= headroom) break;
                // above is how far the surface at the offset stands over the ray; the strongest
                // blocker decides the darkness, and full darkness ends the walk early.
                const double above = height.get(x + o.x, y + o.y) * storeyPixels - (base + o.rise);
                if (above > 0) {
                    dark = std::max(dark, std::min(1.0, above / softness));
                    if (dark >= 1.0) break;
                }
            }
            shade.at(x, y) = static_cast<float>(dark);
        }
    }
    // One light blur pass softens the staircase edges left by the whole-pixel offsets.
    return blurred(std::move(shade), 1, 1);
}

QImage dilatedAlphaRing(const QImage& object, double strength)
{
    const int w = object.width(), h = object.height();
    auto alpha = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return qAlpha(reinterpret_cast<const QRgb*>(object.constScanLine(y))[x]);
    };
    QImage ring(object.size(), QImage::Format_Alpha8);
    for (int y = 0; y < h; ++y) {
        uchar* out = ring.scanLine(y);
        for (int x = 0; x < w; ++x) {
            int around = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i) around = std::max(around, alpha(x + i, y + j));
            // The ring is where the 3x3 maximum alpha exceeds the pixel's own alpha, so it falls
            // on transparent pixels next to the object and is 0 inside it; a transparent pixel
            // beside alpha 200 with strength 0.5 gets 100.
            out[x] = static_cast<uchar>(std::max(0, around - alpha(x, y)) * strength);
        }
    }
    return ring;
}
// Averages blocks of `factor` x `factor` pixels. Done by hand rather than with Qt's
// smooth scaling, whose multithreaded filter does not give the same bytes every run.
QImage shrink(const QImage& big, int factor)
{
    // The sizes are divided with truncation, so rows and columns beyond a whole multiple of factor
    // are not read.
    QImage small(big.width() / factor, big.height() / factor, QImage::Format_ARGB32_Premultiplied);
    const int n = factor * factor;
    for (int y = 0; y < small.height(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(small.scanLine(y));
        for (int x = 0; x < small.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < factor; ++j) {
                const QRgb* in = reinterpret_cast<const QRgb*>(big.constScanLine(y * factor + j)) + x * factor;
                for (int i = 0; i < factor; ++i) {
                    sum[0] += qRed(in[i]);
                    sum[1] += qGreen(in[i]);
                    sum[2] += qBlue(in[i]);
                    sum[3] += qAlpha(in[i]);
                }
            }
            // Adding n/2 before dividing rounds to the nearest value; with factor 2 each sum of
            // four pixels becomes (sum + 2) / 4. Averaging premultiplied values keeps colour right
            // at partly covered edges.
            out[x] = qRgba((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n, (sum[3] + n / 2) / n);
        }
    }
    return small;
}

}  // namespace

Rise Rise::flat(double h) { return Rise(Kind::Flat, {}, {}, 0, 0, h, h); }

Rise Rise::dome(QPointF centre, double radius, double rim, double top)
{
    return Rise(Kind::Dome, centre, {}, radius, 0, rim, top);
}

Rise Rise::tube(QPointF a, QPointF b, double rim, double top) { return Rise(Kind::Tube, a, b, 0, 0, rim, top); }

Rise Rise::torus(QPointF centre, double inner, double outer, double rim, double top)
{
    // The outer radius is stored as radius_ and the inner as inner_; the brush uses inner/outer as
    // the point in the gradient where the ring begins.
    return Rise(Kind::Torus, centre, {}, outer, inner, rim, top);
}

Rise Rise::slope(QPointF a, QPointF b, double from, double to) { return Rise(Kind::Slope, a, b, 0, 0, from, to); }

Lighting Lighting::flat(double outline, double bevel)
{
    Lighting l;
    // Shadows still darken the object itself, but no ground shadow is drawn around it.
    l.groundShadow = false;
    l.outline = outline;
    l.bevel = bevel;
    return l;
}

QBrush Rise::brush(double gloss) const
{
    const double low = low_, high = high_;
    switch (kind_) {
    case Kind::Flat:
        // For Rise::flat low and high are equal, so the brush is one solid colour.
        return QBrush(heightColour(high, gloss));
    case Kind::Dome:
        return profileBrush(QRadialGradient(a_, radius_), gloss,
                            [=](double t) { return low + (high - low) * std::sqrt(std::max(0.0, 1 - t * t)); });
    case Kind::Tube:
        return profileBrush(QLinearGradient(a_, b_), gloss, [=](double t) {
            // s runs from -1 to 1 along a→b, so the height peaks midway and falls to rim at a and
            // b, giving a rounded ridge across the midpoint of a→b.
            const double s = 2 * t - 1;
            return low + (high - low) * std::sqrt(std::max(0.0, 1 - s * s));
        });
    case Kind::Torus: {
        const double from = inner_ / radius_;
        return profileBrush(QRadialGradient(a_, radius_), gloss, [=](double t) {
            // Inside the hole, t below inner/outer clamps to s = -1 (rim height), and the band
            // from inner to outer carries a half-round bump peaking midway; inner 5 and outer 10
            // peak at t = 0.75.
            const double s = std::clamp((t - from) / (1 - from), 0.0, 1.0) * 2 - 1;
            return low + (high - low) * std::sqrt(std::max(0.0, 1 - s * s));
        });
    }
    case Kind::Slope:
        // The height rises linearly from `from` at a to `to` at b, and Qt's default padding holds
        // the end values beyond them.
        return profileBrush(QLinearGradient(a_, b_), gloss, [=](double t) { return low + (high - low) * t; });
    }
    return {};
}

Relief::Relief(const Frame& frame, int oversample)
    : frame_(frame),
      oversample_(oversample),
      scale_(frame.pixels.width() * oversample / frame.units.width()),
      colour_(frame.pixels * oversample, QImage::Format_ARGB32_Premultiplied),
      height_(frame.pixels * oversample, QImage::Format_RGBA64_Premultiplied)
{
    colour_.fill(Qt::transparent);
    height_.fill(Qt::transparent);
}

Relief::~Relief() = default;

void Relief::setTransform(const QTransform& t) { transform_ = t; }

void Relief::begin(QPainter& p, QImage& image) const
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(image.width() / frame_.units.width(), image.height() / frame_.units.height());
    // transform_ is applied after the unit scale, so its placement is in drawing units and holds
    // for every later call until it is set again.
    p.setTransform(transform_, true);
    p.setPen(Qt::NoPen);
}

void Relief::lay(const QPainterPath& path, const Material& material, const Rise& rise, QPainter::CompositionMode heights)
{
    QPainter c, h;
    begin(c, colour_);
    c.setBrush(material.colour);
    c.drawPath(path);
    begin(h, height_);
    // Colour always goes on with SourceOver, while heights use the caller's mode; gloss is written
    // into the green of the height brush, so each shape keeps its own.
    h.setCompositionMode(heights);
    h.setBrush(rise.brush(material.gloss));
    h.drawPath(path);
}

void Relief::part(const QPainterPath& path, const Material& material, const Rise& rise)
{
    lay(path, material, rise, QPainter::CompositionMode_SourceOver);
}

void Relief::mound(const QPainterPath& path, const Material& material, const Rise& rise)
{
    // Lighten keeps the larger value of each channel, so a mound merges into heights already laid
    // instead of cutting into them, and the larger gloss also wins; its colour still covers what
    // is beneath.
    lay(path, material, rise, QPainter::CompositionMode_Lighten);
}

void Relief::paint(const QPainterPath& path, const QBrush& brush)
{
    // Only colour changes; the heights beneath stay, so markings painted this way are lit with the
    // relief.
    QPainter c;
    begin(c, colour_);
    c.setBrush(brush);
    c.drawPath(path);
}

void Relief::underlay(const QImage& colour, double storeys)
{
    QPainter c(&colour_);
    c.setRenderHint(QPainter::SmoothPixmapTransform);
    c.drawImage(QRect(QPoint(0, 0), colour_.size()), colour);
    // Every height is replaced with one level and zero gloss, so heights laid before this call are
    // lost; the colour image is stretched over the whole work size.
    height_.fill(heightColour(storeys, 0.0));
}

QImage Relief::render(const Lighting& lighting)
{
    const int w = colour_.width(), h = colour_.height();
    Field height(w, h), gloss(w, h);
    for (int y = 0; y < h; ++y) {
        const QRgba64* line = reinterpret_cast<const QRgba64*>(height_.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Red maps back to storeys. Green was stored premultiplied by coverage, so dividing it
            // by alpha recovers the gloss at antialiased edges.
            height.at(x, y) = static_cast<float>(line[x].red() / 65535.0 * MaxStoreys);
            const double a = line[x].alpha();
            gloss.at(x, y) = a > 0 ? static_cast<float>(line[x].green() / a) : 0.0f;
        }
    }
    // The bevel, in drawing units, sets the fine blur radius (at least one pixel), which rounds
    // sharp steps so their edges catch light. The wide blur, about 3 units, gives each pixel's
    // surroundings for occlusion.
    const int fine = std::max(1, static_cast<int>(std::lround(scale_ * lighting.bevel)));
    const Field smooth = blurred(height, fine);
    const Field wide = blurred(height, std::max(2, static_cast<int>(scale_ * 3)));
    const Field shadow = castShadows(smooth, scale_, lighting.shadowLength);

    const double storeyPixels = UnitsPerStorey * scale_;
    // The light comes from above and up-left, the same way the shadow rays point. The half vector
    // between the light and a viewer looking straight down (0,0,1) drives the highlight.
    const double lx = -0.5, ly = -0.62, lz = 0.6;  // towards the light
    const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double hx = lx / ll, hy = ly / ll, hz = lz / ll + 1.0;  // half vector with the viewer
    const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);

    QImage object(w, h, QImage::Format_ARGB32_Premultiplied);
    QImage under(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(colour_.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(object.scanLine(y));
        QRgb* shadowLine = reinterpret_cast<QRgb*>(under.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = qAlpha(src[x]);
            const double s = shadow.get(x, y);
            // The ground shadow is at most half black, and only where the object leaves the pixel
            // uncovered, in proportion to 255 - a.
            const int groundAlpha = lighting.groundShadow ? static_cast<int>(255 * 0.5 * s * (255 - a) / 255) : 0;
            shadowLine[x] = qRgba(0, 0, 0, groundAlpha);
            if (a == 0) {
                dst[x] = 0;
                continue;
            }
            // Central differences of the smoothed height, in pixels, give the slope, and the
            // normal is (-gx, -gy, 1) normalised.
            const double gx = (smooth.get(x + 1, y) - smooth.get(x - 1, y)) * 0.5 * storeyPixels;
            const double gy = (smooth.get(x, y + 1) - smooth.get(x, y - 1)) * 0.5 * storeyPixels;
            const double nl = std::sqrt(gx * gx + gy * gy + 1.0);
            const double nx = -gx / nl, ny = -gy / nl, nz = 1.0 / nl;
            const double diffuse = std::max(0.0, (nx * lx + ny * ly + nz * lz) / ll);
            const double flat = lz / ll;
            // Pixels lower than their wide surroundings are darkened by up to 45%.
            const double occlusion = 1.0 - std::clamp((wide.get(x, y) - smooth.get(x, y)) * 0.9, 0.0, 0.45);
            // Dividing diffuse by flat makes lit exactly 1 on level, unshaded ground (0.38 +
            // 0.62), so flat surfaces keep their colour; shadow takes away up to 45%.
            const double lit = (0.38 + 0.62 * diffuse / flat) * occlusion * (1.0 - 0.45 * s);
            const double g = gloss.get(x, y);
            const double facing = std::max(0.0, (nx * hx + ny * hy + nz * hz) / hl);
            // Two highlight lobes, a sharp one (power 40) and a broad one (power 6), are scaled by
            // gloss and dimmed by 70% in full shadow.
            const double shine = g * (0.55 * std::pow(facing, 40.0) + 0.12 * std::pow(facing, 6.0)) * (1.0 - 0.7 * s);
            auto channel = [&](int premultiplied) {
                // Each channel is unpremultiplied, lit, given the added shine and premultiplied
                // again, clamped to alpha so the pixel stays valid premultiplied.
                const double c = premultiplied / 255.0 / (a / 255.0);
                return static_cast<int>(std::clamp((c * lit + shine) * a, 0.0, static_cast<double>(a)));
            };
            dst[x] = qRgba(channel(qRed(src[x])), channel(qGreen(src[x])), channel(qBlue(src[x])), a);
        }
    }

    const QImage small = shrink(object, oversample_);
    QImage result = shrink(under, oversample_);
    QPainter p(&result);
    // The outline is taken from the shrunk picture, so it is one final pixel wide. It is painted
    // near-black over the ground shadow and beneath the object.
    if (lighting.outline > 0) {
        const QImage ring = dilatedAlphaRing(small, lighting.outline);
        QImage dark(ring.size(), QImage::Format_ARGB32_Premultiplied);
        dark.fill(QColor(14, 14, 12));
        QPainter d(&dark);
        d.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        d.drawImage(0, 0, ring);
        d.end();
        p.drawImage(0, 0, dark);
    }
    p.drawImage(0, 0, small);
    return result;
}

}  // namespace zorgant::assetgen
