// Checks of the drawn pictures that a player would notice when they go wrong: wrong
// sizes, opaque corners around a unit, seams between ground cells, a machine that does
// not turn with its facing, light that turns with the machine, flashes on the wrong side,
// frames of an animation that do not move.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTransform>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/render/picture_catalogue.h"
#include "tools/assetgen/pictures/picture_set.h"
#include "tools/assetgen/pictures/pictures.h"

namespace pics = zorgant::pictures;
using zorgant::assetgen::drawPicture;

namespace {

const QImage& picture(std::string_view holder, int element = 0)
{
    static std::map<std::pair<std::string, int>, QImage> cache;
    QImage& image = cache[{std::string(holder), element}];
    if (image.isNull()) {
        const int index = pics::holderIndex(holder);
        EXPECT_GE(index, 0) << holder;
        image = drawPicture(pics::Holders[std::size_t(index)], element)
                    .convertToFormat(QImage::Format_ARGB32);  // unpremultiplied for colour checks
    }
    return image;
}

double luminance(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

bool solid(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 200; }

// Overlap of the solid parts of two pictures of the same size (shadows left out).
double overlap(const QImage& a, const QImage& b)
{
    int both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool p = solid(a, x, y), q = solid(b, x, y);
            both += p && q;
            either += p || q;
        }
    return either ? double(both) / either : 1.0;
}

QImage turned(const QImage& image, int quarters)
{
    return image.transformed(QTransform().rotate(90.0 * quarters));
}

// Mean colour difference across a seam and, for scale, between neighbouring columns
// inside the pictures: a seam is invisible when it is no rougher than the texture.
struct Seam {
    double across, inside;
};

Seam seamBetween(const QImage& first, const QImage& second, bool horizontal)
{
    auto at = [horizontal](const QImage& image, int along, int across) {
        return horizontal ? image.pixel(across, along) : image.pixel(along, across);
    };
    const int length = horizontal ? first.height() : first.width();
    const int last = (horizontal ? first.width() : first.height()) - 1;
    auto difference = [](QRgb p, QRgb q) {
        return (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))) / 3.0;
    };
    double across = 0, inside = 0;
    for (int i = 0; i < length; ++i) {
        across += difference(at(first, i, last), at(second, i, 0));
        inside += (difference(at(first, i, last), at(first, i, last - 1)) + difference(at(second, i, 0), at(second, i, 1))) / 2;
    }
    return {across / length, inside / length};
}

// The facing order of the tank's one-picture holders.
const char* const TankAtRest[8] = {"Image1", "Image6", "Image4", "Image7", "Image2", "Image8", "Image3", "Image5"};
const char* const TankFiring[8] = {"up1", "rtup1", "rt1", "rtdn1", "dn1", "ltdn1", "lt1", "ltup1"};

enum class Background { Opaque, ClearCorners, Fog, Cursor };

Background backgroundOf(std::string_view holder)
{
    for (std::string_view opaque : {"Trava", "title", "Plan1", "Plan2", "Form6", "pobeda", "porazhenie", "konec", "menufon", "istoria"})
        if (holder == opaque) return Background::Opaque;
    if (holder == "zonavid") return Background::Fog;
    if (holder == "cursor") return Background::Cursor;
    return Background::ClearCorners;
}

}  // namespace

TEST(PictureFiles, EveryPictureIsWrittenAtItsStoredSizeWithTheRightBackground)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path out = dir.path().toStdString();
    EXPECT_EQ(zorgant::assetgen::generatePictures(out), pics::PictureCount);
    for (const pics::Holder& h : pics::Holders)
        for (int e = 0; e < h.count; ++e) {
            SCOPED_TRACE(pics::fileName(h, e));
            const QImage image(QString::fromStdString((out / pics::fileName(h, e)).string()));
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.width(), pics::storedPixels(h.widthUnits));
            EXPECT_EQ(image.height(), pics::storedPixels(h.heightUnits));
            const int w = image.width() - 1, hgt = image.height() - 1;
            const QRgb corners[] = {image.pixel(0, 0), image.pixel(w, 0), image.pixel(0, hgt), image.pixel(w, hgt)};
            switch (backgroundOf(h.name)) {
            case Background::Opaque:
                for (int y = 0; y <= hgt; y += 3)
                    for (int x = 0; x <= w; x += 3) ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << x << "," << y;
                break;
            case Background::ClearCorners:
                for (QRgb c : corners) EXPECT_EQ(qAlpha(c), 0);
                break;
            case Background::Fog:
                for (QRgb c : corners) {
                    EXPECT_GT(qAlpha(c), 0);
                    EXPECT_LT(luminance(c), 40);
                }
                break;
            case Background::Cursor:
                EXPECT_GT(qAlpha(image.pixel(1, 1)), 200) << "the hotspot is the arrow's tip";
                EXPECT_EQ(qAlpha(image.pixel(w, hgt)), 0);
                break;
            }
        }
}

TEST(PictureFiles, DrawingIsRepeatable)
{
    for (const char* name : {"Trava", "MEGATANK", "zdpic", "iskra3ris"}) {
        const pics::Holder& h = pics::Holders[std::size_t(pics::holderIndex(name))];
        EXPECT_EQ(drawPicture(h, 1), drawPicture(h, 1)) << name;
    }
}

TEST(PictureGround, NaturalGroundsMeetEveryOtherWithoutSeams)
{
    std::vector<int> natural = {0, 1, 2, 3, 4, 5};
    for (int code = 14; code <= 26; ++code) natural.push_back(code);
    for (int left : natural)
        for (int right : natural)
            for (bool horizontal : {true, false}) {
                const Seam seam = seamBetween(picture("Trava", left), picture("Trava", right), horizontal);
                EXPECT_LE(seam.across, 1.5 * seam.inside + 2.0)
                    << left << (horizontal ? " beside " : " above ") << right;
            }
}

TEST(PictureGround, GrassVariantsDifferButStayQuiet)
{
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) EXPECT_NE(picture("Trava", a), picture("Trava", b)) << a << " and " << b;
    // Grass covers most of the screen: no saturated or glaring colour in it.
    for (int v = 0; v < 6; ++v) {
        const QImage& g = picture("Trava", v);
        double lum = 0;
        int garish = 0;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x) {
                garish += QColor::fromRgb(g.pixel(x, y)).hsvSaturation() >= 200;
                lum += luminance(g.pixel(x, y));
            }
        lum /= g.width() * g.height();
        EXPECT_EQ(garish, 0) << v;
        EXPECT_GT(lum, 50) << v;
        EXPECT_LT(lum, 140) << v;
    }
}

TEST(PictureGround, JoinedWallSidesContinueIntoTheirNeighbours)
{
    struct Join {
        int first, second;
        bool horizontal;
    };
    // Horizontal runs of 7 and 8 ending in the lone block; a corner turning down; a
    // vertical run from its top end through the middle to the bottom end.
    const Join joins[] = {{7, 7, true},   {7, 8, true},   {8, 7, true},   {8, 13, true},  {7, 13, true},
                          {9, 7, true},   {9, 8, true},   {9, 10, false}, {9, 12, false}, {11, 10, false},
                          {11, 12, false}, {10, 10, false}, {10, 12, false}};
    for (const Join& j : joins) {
        const Seam seam = seamBetween(picture("Trava", j.first), picture("Trava", j.second), j.horizontal);
        EXPECT_LE(seam.across, 1.5 * seam.inside + 2.0) << j.first << " and " << j.second;
    }
    // The same comparison does see the rim of an open side.
    const Seam open = seamBetween(picture("Trava", 13), picture("Trava", 13), false);
    EXPECT_GT(open.across, 1.5 * open.inside + 2.0);
}

TEST(PictureGround, FogThickensStepByStepAndStaysFlat)
{
    int previous = 0;
    for (int e = 0; e < 5; ++e) {
        const QImage& fog = picture("zonavid", e);
        const int alpha = qAlpha(fog.pixel(fog.width() / 2, fog.height() / 2));
        EXPECT_GT(alpha, previous + 20) << e;
        previous = alpha;
        // Flat: the edges are as dark as the middle, so neighbouring fog cells show no grid.
        for (int x = 0; x < fog.width(); x += 17) EXPECT_NEAR(qAlpha(fog.pixel(x, 0)), alpha, 12) << e;
    }
    EXPECT_GT(previous, 220) << "never-seen ground is nearly black";
}

TEST(PictureUnits, MachinesSitCentredAndFillTheirCell)
{
    const char* machines[] = {"Image1", "Image4", "MEGATANK", "herot", "Raketon", "Nosit",
                              "Transp", "Pauk",   "UFOimg",   "trvr",  "pauk1",   "Ufopriz"};
    for (const char* name : machines) {
        const QImage& image = picture(name, 0);
        int minX = image.width(), maxX = -1, minY = image.height(), maxY = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (solid(image, x, y)) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        const double cell = image.width();
        EXPECT_GT(std::max(maxX - minX, maxY - minY), 0.65 * cell) << name;
        EXPECT_NEAR((minX + maxX) / 2.0, cell / 2, 0.06 * cell) << name;
        EXPECT_NEAR((minY + maxY) / 2.0, cell / 2, 0.06 * cell) << name;
    }
}

TEST(PictureUnits, FacingsTurnTheMachineClockwise)
{
    // A kind is a holder per facing, or one holder with an element per facing.
    auto facingPicture = [](const std::vector<std::string>& holders, int facing) -> const QImage& {
        return holders.size() == 8 ? picture(holders[std::size_t(facing)]) : picture(holders[0], facing);
    };
    const std::vector<std::vector<std::string>> kinds = {
        {TankAtRest, TankAtRest + 8}, {"MEGATANK"}, {"herot"}, {"Raketon"}, {"Pauk"}, {"rischel"}, {"pauk1"}};
    for (const auto& holders : kinds) {
        SCOPED_TRACE(holders[0]);
        const QImage& north = facingPicture(holders, 0);
        EXPECT_GT(overlap(turned(north, 1), facingPicture(holders, 2)), 0.8) << "east is north turned a quarter";
        EXPECT_GT(overlap(turned(north, 2), facingPicture(holders, 4)), 0.8) << "south is north turned a half";
        EXPECT_GT(overlap(turned(north, 3), facingPicture(holders, 6)), 0.8) << "west is north turned three quarters";
        EXPECT_GT(overlap(turned(facingPicture(holders, 1), 1), facingPicture(holders, 3)), 0.8);
        // The rocket launcher's chassis is the same both ways round by design (its empty
        // pictures serve two facings each); only the missile tells north from south.
        for (int f = 1; f < 8; ++f) {
            if (f == 4 && holders[0] == "Raketon") continue;
            EXPECT_LT(overlap(north, facingPicture(holders, f)), 0.95) << "facing " << f;
        }
    }
    // The folded holders are drawn the same from the front and the back.
    for (const char* folded : {"Nosit", "Transp"})
        for (int e = 0; e < 4; ++e) EXPECT_GT(overlap(turned(picture(folded, e), 2), picture(folded, e)), 0.85) << folded << e;
    for (const char* nine : {"Pauk", "Paukf"}) EXPECT_EQ(picture(nine, 8), picture(nine, 0)) << nine;
}

TEST(PictureUnits, LightComesFromTheTopLeftInEveryFacing)
{
    // Edge pixels facing up-left must be brighter than those facing down-right, whatever
    // way the machine points: the shading must not turn with it.
    auto litAgainstShaded = [](const QImage& image) {
        double lit = 0, shaded = 0;
        int litCount = 0, shadedCount = 0;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x) {
                if (!solid(image, x, y)) continue;
                if (qAlpha(image.pixel(x - 3, y - 3)) < 30) {
                    lit += luminance(image.pixel(x, y));
                    ++litCount;
                } else if (qAlpha(image.pixel(x + 3, y + 3)) < 30) {
                    shaded += luminance(image.pixel(x, y));
                    ++shadedCount;
                }
            }
        return std::pair{lit / std::max(1, litCount), shaded / std::max(1, shadedCount)};
    };
    for (const char* holder : {"MEGATANK", "herot", "Raketon", "Transp", "Pauk"})
        for (int f = 0; f < (std::string(holder) == "Transp" ? 4 : 8); ++f) {
            const auto [lit, shaded] = litAgainstShaded(picture(holder, f));
            EXPECT_GT(lit, shaded + 8) << holder << " facing " << f;
        }
    for (const char* holder : TankAtRest) {
        const auto [lit, shaded] = litAgainstShaded(picture(holder));
        EXPECT_GT(lit, shaded + 8) << holder;
    }
}

TEST(PictureUnits, WalkingFramesStepWithAlternateLegs)
{
    for (int f = 0; f < 8; ++f) {
        SCOPED_TRACE(f);
        EXPECT_LT(overlap(picture("pauk1", f), picture("pauk2", f)), 0.9);
        EXPECT_LT(overlap(picture("pauk1", f), picture("Pauk", f)), 0.95);
        EXPECT_LT(overlap(picture("rischel2", f), picture("rischel3", f)), 0.95);
        // The two walking frames mirror each other's step, so they differ from standing
        // by about as much.
        const double one = overlap(picture("pauk1", f), picture("Pauk", f));
        const double two = overlap(picture("pauk2", f), picture("Pauk", f));
        EXPECT_NEAR(one, two, 0.08);
    }
}

TEST(PictureUnits, FiringFlashesOnTheFacingSide)
{
    std::vector<std::pair<std::function<const QImage&(int)>, std::function<const QImage&(int)>>> kinds = {
        {[](int f) -> const QImage& { return picture(TankAtRest[f]); }, [](int f) -> const QImage& { return picture(TankFiring[f]); }},
        {[](int f) -> const QImage& { return picture("MEGATANK", f); }, [](int f) -> const QImage& { return picture("Megatankstr", f); }},
        {[](int f) -> const QImage& { return picture("Pauk", f); }, [](int f) -> const QImage& { return picture("Paukf", f); }},
        {[](int) -> const QImage& { return picture("trvr"); }, [](int f) -> const QImage& { return picture("trvrfire", f); }},
        {[](int f) -> const QImage& { return picture("UFOimg", f % 3); }, [](int f) -> const QImage& { return picture("Ufostr", f); }},
    };
    for (std::size_t k = 0; k < kinds.size(); ++k)
        for (int f = 0; f < 8; ++f) {
            const QImage& rest = kinds[k].first(f);
            const QImage& fire = kinds[k].second(f);
            // Pixels that the firing picture made much brighter: the flash.
            double sx = 0, sy = 0;
            int count = 0;
            for (int y = 0; y < fire.height(); ++y)
                for (int x = 0; x < fire.width(); ++x)
                    if (luminance(fire.pixel(x, y)) * qAlpha(fire.pixel(x, y)) / 255 >
                        luminance(rest.pixel(x, y)) * qAlpha(rest.pixel(x, y)) / 255 + 60) {
                        sx += x - fire.width() / 2.0;
                        sy += y - fire.height() / 2.0;
                        ++count;
                    }
            ASSERT_GT(count, 20) << "kind " << k << " facing " << f;
            const double degrees = std::atan2(sx, -sy) * 180 / M_PI;
            const double off = std::remainder(degrees - 45.0 * f, 360.0);
            EXPECT_LT(std::abs(off), 25) << "kind " << k << " facing " << f;
        }
}

TEST(PictureEffects, SparksAndExplosionsAnimateAndKeepTheirColours)
{
    auto energy = [](const QImage& image) {
        double sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) sum += luminance(image.pixel(x, y)) * qAlpha(image.pixel(x, y)) / 255;
        return sum;
    };
    auto meanColour = [](const QImage& image) {
        double r = 0, g = 0, b = 0, weight = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                const double a = qAlpha(c) / 255.0;
                r += qRed(c) * a;
                g += qGreen(c) * a;
                b += qBlue(c) * a;
                weight += a;
            }
        return std::array<double, 3>{r / weight, g / weight, b / weight};
    };
    struct Spark {
        const char* holder;
        int lastUsed;
        std::function<bool(double, double, double)> colour;
        const char* expected;
    };
    const Spark sparks[] = {
        {"iskra1ris", 2, [](double r, double g, double b) { return r > b + 40 && g > b + 20; }, "yellow-white"},
        {"iskra2ris", 3, [](double r, double g, double b) { return b > r + 30; }, "blue-white"},
        {"iskra3ris", 3, [](double r, double g, double b) { return b > g - 10 || g > r + 30; }, "violet or green"},
        {"raketaiskraris", 3, [](double r, double g, double b) { return r > g + 20 && g > b + 20; }, "orange"},
    };
    for (const Spark& s : sparks) {
        SCOPED_TRACE(s.holder);
        EXPECT_GT(energy(picture(s.holder, 0)), 1.5 * energy(picture(s.holder, s.lastUsed))) << "the last frame fades";
        for (int e = 0; e < s.lastUsed; ++e) EXPECT_NE(picture(s.holder, e), picture(s.holder, e + 1)) << e;
        const auto c = meanColour(picture(s.holder, 1));
        EXPECT_TRUE(s.colour(c[0], c[1], c[2])) << "expected " << s.expected << ", got " << c[0] << "," << c[1] << "," << c[2];
    }
    // The explosion grows into a fireball, then turns to darker smoke.
    const char* blast[] = {"vzriv1", "vzriv2", "vzriv3", "vzriv4"};
    EXPECT_GT(energy(picture(blast[1])), energy(picture(blast[0])));
    EXPECT_LT(energy(picture(blast[3])), 0.5 * energy(picture(blast[1])));
    const char* wrecks[] = {"tankvz1", "tankvz2", "tankvz3"};
    for (int i = 0; i < 2; ++i) EXPECT_NE(picture(wrecks[i]), picture(wrecks[i + 1]));
}

TEST(PictureInterface, FramesMarkersAndPanels)
{
    // Selection frames: clear inside, corner brackets in their health colour.
    struct Band {
        const char* unit;
        const char* building;
        std::function<bool(const QColor&)> colour;
    };
    const Band bands[] = {
        {"RISVIDIL", "risVIDILZD", [](const QColor& c) { return c.green() > 180 && c.red() < 150; }},
        {"risvidilshelt", "risvidilzdshelt", [](const QColor& c) { return c.red() > 200 && c.green() > 180 && c.blue() < 120; }},
        {"RISvidilkras", "risvidilzdkras", [](const QColor& c) { return c.red() > 200 && c.green() < 120; }},
        {"risvidilkrov", "risvidilzdkrov", [](const QColor& c) { return c.red() > 110 && c.red() < 190 && c.green() < 60; }},
    };
    for (const Band& band : bands)
        for (const char* holder : {band.unit, band.building}) {
            SCOPED_TRACE(holder);
            const QImage& frame = picture(holder);
            int clear = 0, inner = 0;
            for (int y = frame.height() / 4; y < frame.height() * 3 / 4; ++y)
                for (int x = frame.width() / 4; x < frame.width() * 3 / 4; ++x, ++inner) clear += qAlpha(frame.pixel(x, y)) == 0;
            EXPECT_EQ(clear, inner);
            // Along the top edge, the bracket's colour near the corner.
            QColor brightest;
            for (int x = 0; x < frame.width() / 5; ++x)
                for (int y = 0; y < frame.height() / 10; ++y) {
                    const QColor c = QColor::fromRgba(frame.pixel(x, y));
                    if (c.alpha() > 240 && c.value() > brightest.value()) brightest = c;
                }
            EXPECT_TRUE(band.colour(brightest)) << brightest.name().toStdString();
        }
    // The cursor reads on black and on grass: a light body inside a dark outline.
    int light = 0, dark = 0;
    const QImage& cursor = picture("cursor");
    for (int y = 0; y < cursor.height(); ++y)
        for (int x = 0; x < cursor.width(); ++x) {
            if (qAlpha(cursor.pixel(x, y)) < 250) continue;
            light += luminance(cursor.pixel(x, y)) > 190;
            dark += luminance(cursor.pixel(x, y)) < 40;
        }
    EXPECT_GT(light, 200);
    EXPECT_GT(dark, 100);
    // The panel picture blinks: its two frames differ noticeably.
    int changed = 0;
    for (int y = 0; y < picture("Plan1").height(); y += 2)
        for (int x = 0; x < picture("Plan1").width(); x += 2)
            changed += std::abs(luminance(picture("Plan1").pixel(x, y)) - luminance(picture("Plan2").pixel(x, y))) > 30;
    EXPECT_GT(changed, 200);
    for (const char* animated : {"UFOimg", "Ufopriz"})
        for (int e = 0; e < 2; ++e) EXPECT_NE(picture(animated, e), picture(animated, e + 1)) << animated << e;
    EXPECT_NE(picture("Risor", 0), picture("Risor", 1));
}

// Mean luminance of a band of rows (the place of a caption over a picture).
double meanLuminance(const QImage& image, const QRect& area)
{
    double sum = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2, ++n) sum += luminance(image.pixel(x, y));
    return sum / n;
}

// Share of sampled pixels whose colours differ by more than `by` (0..255 per channel).
double changedShare(const QImage& a, const QImage& b, int by)
{
    int changed = 0, n = 0;
    for (int y = 0; y < a.height(); y += 3)
        for (int x = 0; x < a.width(); x += 3, ++n) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            changed += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 3 * by;
        }
    return double(changed) / n;
}

TEST(PictureInterface, TheMenuBackgroundLeavesTheMenuBlackAtItsCornersAndBehindTheButtons)
{
    const QImage menu = zorgant::assetgen::drawPicture(pics::Holders[pics::holderIndex("menufon")], 0);
    const double sx = menu.width() / 800.0, sy = menu.height() / 600.0;
    auto at = [&](int x, int y) { return menu.pixel(int(x * sx), int(y * sy)); };
    for (const QPoint corner : {QPoint(20, 20), QPoint(780, 20)}) EXPECT_EQ(at(corner.x(), corner.y()) & 0xffffff, 0u) << corner.x();
    // The buttons' column stays dark, so their grey stands out on it.
    for (int y = 216; y < 440; y += 20) EXPECT_LT(luminance(at(400, y)), 30) << y;
    // And the planet fills the bottom under them.
    EXPECT_GT(luminance(at(400, 500)), 40);
}

TEST(PictureEndings, CaptionsStandOnDarkSky)
{
    // The cutscene's story and the victory text are green over the top of the picture.
    for (const auto& [holder, element] : {std::pair{"Form6", 0}, std::pair{"pobeda", 0}, std::pair{"pobeda", 1}}) {
        const QImage& image = picture(holder, element);
        const int band = image.height() / 6;
        EXPECT_LT(meanLuminance(image, QRect(0, 0, image.width(), band)), 45) << holder << element;
    }
}

TEST(PictureEndings, TheShipKeepsItsPlaceWhileItsEnginesFlicker)
{
    // The cutscene centres the ship by its picture's width: the ship stands in the middle.
    for (int frame = 0; frame < 4; ++frame) {
        const QImage& ship = picture("korpic", frame);
        double mass = 0, moment = 0;
        for (int y = 0; y < ship.height(); y += 2)
            for (int x = 0; x < ship.width(); x += 2)
                if (solid(ship, x, y)) {
                    mass += 1;
                    moment += x;
                }
        EXPECT_NEAR(moment / mass, ship.width() / 2.0, ship.width() * 0.01) << frame;
        const QImage& next = picture("korpic", (frame + 1) % 4);
        EXPECT_NE(ship, next) << frame;
        EXPECT_GT(overlap(ship, next), 0.9) << frame;
    }
}

TEST(PictureEndings, VictoryShowsTheFactionAndDefeatFlickersAfterItsBlast)
{
    // Tanks and spiders stand on the same ridge, but they are not the same machines.
    EXPECT_GT(changedShare(picture("pobeda", 0), picture("pobeda", 1), 30), 0.03);
    // The slides of the loop show one scene whose fire moves; the first slide, the blast,
    // is far brighter than all of them.
    double loopLight = 0;
    for (int slide = 0; slide < 3; ++slide) {
        const double share = changedShare(picture("porazhenie", slide), picture("porazhenie", (slide + 1) % 3), 30);
        EXPECT_GT(share, 0.005) << slide;
        EXPECT_LT(share, 0.25) << slide;
        const QImage& image = picture("porazhenie", slide);
        loopLight = std::max(loopLight, meanLuminance(image, image.rect()));
    }
    const QImage& blast = picture("porazhenie", 3);
    EXPECT_GT(meanLuminance(blast, blast.rect()), 1.5 * loopLight);
}

TEST(PictureEndings, TheEndPictureFadesIntoTheBlackScreen)
{
    const QImage& end = picture("konec");
    const int w = end.width() - 1, h = end.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        EXPECT_LT(luminance(end.pixel(corner)), 8) << corner.x() << "," << corner.y();
    EXPECT_GT(meanLuminance(end, QRect(w / 3, h / 3, w / 3, h / 3)), 25);  // the galaxy shines in the middle
}

TEST(PictureInterface, OrderPanelCardsShowTheirBuildingOrMachineAndItsName)
{
    for (const auto& [holder, count] : {std::pair<const char*, int>{"zdkart", 4}, {"mashknop", 5}}) {
        for (int e = 0; e < count; ++e) {
            SCOPED_TRACE(std::string(holder) + " " + std::to_string(e));
            const QImage& card = picture(holder, e);
            // The name: light letters on the dark strip along the bottom.
            const QRect strip(card.width() / 8, card.height() * 85 / 100, card.width() * 3 / 4, card.height() / 10);
            int letters = 0, ground = 0;
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x) {
                    letters += luminance(card.pixel(x, y)) > 170;
                    ground += luminance(card.pixel(x, y)) < 70;
                }
            EXPECT_GT(letters, strip.width() * strip.height() / 25);
            EXPECT_GT(ground, letters);
            // The building or machine stands in the middle of the field, lit and in colour.
            std::set<QRgb> colours;
            for (int y = card.height() / 3; y < card.height() * 2 / 3; ++y)
                for (int x = card.width() / 3; x < card.width() * 2 / 3; ++x) colours.insert(card.pixel(x, y) & 0xF0F0F0);
            EXPECT_GT(colours.size(), 40u);
            for (int other = 0; other < e; ++other) EXPECT_NE(card, picture(holder, other)) << other;
        }
    }
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
