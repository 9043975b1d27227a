// The whole map in one picture, a few pixels a cell and without fog: terrain, items,
// buildings framed in their side's colour, machines as marks (a ring for a player's row
// that waits for its hit points), and the goal area of a campaign mission.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <iostream>
#include <map>

#include "../../game/games/form3.h"
#include "../../game/games/missions.h"
#include "../../game/render/picture_catalogue.h"
#include "simulator.h"

namespace zorgant::sim {

namespace {

// Side of a cell in pixels; the image is MapSize * Pixels square.
constexpr int Pixels = 12;  // a cell

class Sheet {
public:
    explicit Sheet(QPainter& painter) : painter_(painter) {}

    // Each id is loaded once and scaled to the area of its first draw; later draws of that id
    // reuse that size even if cellsWide or cellsHigh differ. A picture that fails to load is
    // cached as null and drawn as a green-grey fill every time.
    void picture(forms::PictureId id, int x, int y, int cellsWide, int cellsHigh)
    {
        const QRect area(x * Pixels, y * Pixels, cellsWide * Pixels, cellsHigh * Pixels);
        auto it = cache_.find(id);
        if (it == cache_.end()) {
            const QImage loaded(QString::fromStdString(pictures::fileName(id)));
            it = cache_.emplace(id, loaded.isNull() ? QImage() : loaded.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)).first;
        }
        if (it->second.isNull()) {
            painter_.fillRect(area, QColor(90, 110, 70));
        } else {
            painter_.drawImage(area.topLeft(), it->second);
        }
    }

private:
    QPainter& painter_;
    std::map<forms::PictureId, QImage> cache_;
};

QColor sideColour(int side)
{
    if (side == SidePlayer) return QColor(60, 230, 60);
    if (side == SideEnemy) return QColor(240, 50, 40);
    return QColor(200, 200, 200);
}

// A letter for a machine's kind on its mark.
QString kindLetter(int kind)
{
    // Eleven letters cover kinds 0..10; any other kind gets "?".
    static const char* const letters[] = {"T", "S", "D", "Z", "R", "W", "M", "U", "H", "?", "r"};
    return kind >= 0 && kind <= 10 ? QString(letters[kind]) : QString("?");
}

void paintUnits(QPainter& p, const Battle& b)
{
    QFont font = p.font();
    font.setPixelSize(Pixels - 3);
    font.setBold(true);
    p.setFont(font);
    for (int r = 0; r <= LastUnitRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        const bool player = r <= LastPlayerRow;
        // In a mission of format A a player's row with no hit points stands where it will
        // appear if it comes through or is given.
        const bool waiting = player && b.Mission < 5 && Rules::standsOnMap(u);
        // A row with no hit points is drawn only when waiting, as an empty ring; every row past
        // LastPlayerRow takes the enemy's colour.
        if (u.HP <= 0 && !waiting) continue;
        const QRectF mark(Battle::cellOf(u.X) * Pixels + 1, Battle::cellOf(u.Y) * Pixels + 1, Pixels - 2, Pixels - 2);
        const QColor colour = sideColour(player ? SidePlayer : SideEnemy);
        if (u.HP <= 0) {
            p.setPen(QPen(colour, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(mark);
            continue;
        }
        p.setPen(QPen(Qt::black, 1));
        // The leader is filled yellow instead of its side's colour.
        p.setBrush(u.Kind == KindLeader ? QColor(255, 220, 0) : colour);
        p.drawEllipse(mark);
        p.setPen(Qt::black);
        p.drawText(mark, Qt::AlignCenter, kindLetter(u.Kind));
    }
}

}  // namespace

int overview(Simulator& simulator, const Options& options)
{
    // The offscreen platform is set before the application exists, so no display is needed; argc
    // and argv are static because QGuiApplication requires them to stay valid while it lives.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zorgant-sim";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    const Battle& b = simulator.screen().battle;
    QImage image(MapSize * Pixels, MapSize * Pixels, QImage::Format_RGB32);
    QPainter p(&image);
    Sheet sheet(p);
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) {
            // The terrain picture is the "Trava" base plus the cell's terrain code; only item
            // codes 1..6 are drawn over it, from the "Risor" base.
            sheet.picture(pictures::holderBase("Trava") + b.TerrainGrid(x, y), x, y, 1, 1);
            const int item = b.GroundItemGrid[ItemCode](x, y);
            if (item > 0 && item <= 6) sheet.picture(pictures::holderBase("Risor") + item, x, y, 1, 1);
        }
    }
    // The goal area is tinted in translucent yellow over terrain and items, only while Mission is
    // below 5.
    if (b.Mission < 5) {
        for (int x = 0; x <= LastCell; ++x) {
            for (int y = 0; y <= LastCell; ++y) {
                if (inGoalArea(b.Mission, x, y)) p.fillRect(x * Pixels, y * Pixels, Pixels, Pixels, QColor(255, 230, 0, 110));
            }
        }
    }
    // Rows start at 1, so row 0 is never drawn; each standing building covers 3 by 2 cells and is
    // framed in its side's colour.
    for (int r = 1; r <= LastBuildingRow; ++r) {
        const BuildingRow& building = b.BuildingTable[r];
        if (!building.standing()) continue;
        sheet.picture(pictures::holderBase("zdpic") + building.Kind, building.X, building.Y, 3, 2);
        p.setPen(QPen(sideColour(building.Side), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(building.X * Pixels, building.Y * Pixels, 3 * Pixels, 2 * Pixels);
    }
    // Machines come last so their marks lie over buildings and the goal tint.
    paintUnits(p, b);
    p.end();
    if (!image.save(QString::fromStdString(options.overview), "PNG")) {
        std::cerr << "zorgant-sim: cannot write " << options.overview << "\n";
        // main turns this 1 into its exit code 1.
        return 1;
    }
    return 0;
}

}  // namespace zorgant::sim
