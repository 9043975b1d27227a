// zorgant-picture-sheets OUT_DIR [--stored]
// zorgant-picture-sheets OUT_DIR --zoom FACTOR HOLDER...   (one strip, magnified)
// Draws every picture in memory and lays them out for review: one row per holder on a
// mid-grey sheet at screen scale (or at stored scale with --stored), and mosaics that put
// the pictures together as the battle will: a grass field, a wall layout, every unit over
// grass in all facings, the fog steps and the buildings on their ground.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <filesystem>
#include <iostream>
#include <map>
#include <vector>

#include "tools/assetgen/pictures/noise.h"
#include "tools/assetgen/pictures/picture_set.h"

namespace pics = zorgant::pictures;
using namespace zorgant::assetgen;

namespace {

// Images are kept by holder index and element. A null image is stored too, so a holder that cannot
// be drawn is not tried again.
std::map<std::pair<int, int>, QImage> cache;

// The result is null when canDraw rejects the holder; callers draw a dash or skip the cell.
QImage picture(std::string_view holderName, int element)
{
    const int index = pics::holderIndex(holderName);
    const auto key = std::make_pair(index, element);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    const pics::Holder& holder = pics::Holders[static_cast<std::size_t>(index)];
    QImage image;
    if (canDraw(holder.name)) image = drawPicture(holder, element);
    return cache[key] = image;
}

// Screen pixels of a holder at the chosen scale.
QSize shown(const pics::Holder& h, double scale)
{
    // Stored pixels times the scale, truncated: a 65-pixel side at 0.5 shows as 32.
    return QSize(int(pics::storedPixels(h.widthUnits) * scale), int(pics::storedPixels(h.heightUnits) * scale));
}

void save(const QImage& sheet, const std::filesystem::path& file)
{
    // A failed write is reported, but the path is still printed on stdout.
    if (!sheet.save(QString::fromStdString(file.string()))) std::cerr << "cannot write " << file << "\n";
    std::cout << file.string() << "\n";
}

void holderSheets(const std::filesystem::path& out, double scale)
{
    // Sheets are 1800 pixels wide, with a 130-pixel column for the holder's name on the left. A
    // sheet is closed before it passes 1500 pixels.
    constexpr int Width = 1800, Label = 130, Gap = 8, MaxHeight = 1500;
    std::vector<const pics::Holder*> rows;
    int sheetNumber = 1, height = Gap;
    // Draws the collected holders onto one sheet as tall as measured and saves it as
    // holders-N.png, with N starting at 1. It then clears the list for the next sheet.
    auto flush = [&] {
        if (rows.empty()) return;
        QImage sheet(Width, height, QImage::Format_RGB32);
        sheet.fill(QColor(128, 128, 128));
        QPainter p(&sheet);
        p.setFont(QFont("DejaVu Sans", 9));
        int y = Gap;
        for (const pics::Holder* h : rows) {
            const QSize size = shown(*h, scale);
            p.setPen(Qt::black);
            p.drawText(QRect(4, y, Label - 8, size.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                       QString::fromUtf8(h->name.data(), int(h->name.size())));
            int x = Label;
            for (int e = 0; e < h->count; ++e) {
                // When the next slot would pass the right edge, the line wraps back to just after
                // the name column.
                if (x + size.width() > Width) {
                    x = Label;
                    y += size.height() + Gap;
                }
                const QImage image = picture(h->name, e);
                p.setPen(QColor(112, 112, 112));
                // A grey frame one pixel outside each slot marks its size even when the picture is
                // transparent or missing.
                p.drawRect(QRect(QPoint(x, y), size).adjusted(-1, -1, 0, 0));
                if (image.isNull())
                    p.drawText(QRect(QPoint(x, y), size), Qt::AlignCenter, "—");
                else
                    p.drawImage(QRect(QPoint(x, y), size), image);
                x += size.width() + Gap;
            }
            // After a holder's last element, move down past its final line.
            y += size.height() + Gap;
        }
        save(sheet, out / ("holders-" + std::to_string(sheetNumber++) + ".png"));
        rows.clear();
        height = Gap;
    };
    for (const pics::Holder& h : pics::Holders) {
        const QSize size = shown(h, scale);
        // Works out how many slots fit beside the name column, with at least one. A picture 32
        // wide fits 1670 / 40 = 41 per line, so 100 elements take 3 lines.
        const int perRow = std::max(1, (Width - Label) / (size.width() + Gap));
        const int lines = (h.count + perRow - 1) / perRow;
        const int needed = lines * (size.height() + Gap);
        // A holder that would push the sheet past MaxHeight starts a new sheet, so no holder is
        // split. A single holder taller than the limit still gets a sheet of its own.
        if (height + needed > MaxHeight) flush();
        rows.push_back(&h);
        height += needed;
    }
    // Saves whatever is left after the last holder.
    flush();
}

// A map-like canvas of cells at screen scale.
struct Board {
    // The side of a cell in screen pixels: the stored cell size times the scale.
    int cell;
    QImage image;
    // The painter is begun on image in the constructor and stays active for the Board's life, so
    // images are saved while it is still painting.
    QPainter painter;
    Board(int columns, int rows, double scale) : cell(int(pics::storedPixels(pics::Cell) * scale))
    {
        image = QImage(columns * cell, rows * cell, QImage::Format_RGB32);
        image.fill(QColor(128, 128, 128));
        painter.begin(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    // A picture at its screen size with its top-left at the cell's, as the battle draws
    // terrain and units; `centred` puts it in the middle of the cell, as ground items are.
    void put(int column, int row, std::string_view holder, int element, bool centred = false)
    {
        const QImage image = picture(holder, element);
        if (image.isNull()) return;
        // Pictures are scaled by the screen cell over the stored cell, not by the scale itself, so
        // they line up with the truncated cell grid.
        const double s = double(cell) / pics::storedPixels(pics::Cell);
        const QSizeF size(image.width() * s, image.height() * s);
        // For a picture larger than the cell, the centring shift is negative and the picture
        // spills over its neighbours.
        const QPointF shift = centred ? QPointF((cell - size.width()) / 2, (cell - size.height()) / 2) : QPointF();
        painter.drawImage(QRectF(QPointF(column * cell, row * cell) + shift, size), image);
    }
    void grass(Random& random)
    {
        // Each cell gets one of the grass elements 0..5, chosen by the seeded Random, so a sheet
        // comes out the same each run.
        for (int y = 0; y < image.height() / cell; ++y)
            for (int x = 0; x < image.width() / cell; ++x) put(x, y, "Trava", random.below(6));
    }
};

void grassField(const std::filesystem::path& out, double scale)
{
    Random random(7);
    Board board(16, 10, scale);
    board.grass(random);
    // A few of the other natural grounds scattered in, as a map has them.
    const int scatter[][3] = {{3, 2, 14}, {4, 2, 15}, {3, 3, 16}, {11, 6, 17}, {12, 6, 18}, {7, 7, 19}, {8, 7, 19},
                              {13, 2, 20}, {13, 3, 20}, {1, 7, 21}, {2, 7, 21}, {9, 3, 22}, {10, 3, 23},
                              {9, 4, 24}, {5, 5, 25}, {14, 8, 26}};
    for (const auto& s : scatter) board.put(s[0], s[1], "Trava", s[2]);
    save(board.image, out / "mosaic-ground.png");
}

void wallLayout(const std::filesystem::path& out, double scale)
{
    Random random(11);
    Board board(12, 9, scale);
    board.grass(random);
    // Columns 1..10 of rows 5..7 are laid with element 6.
    for (int x = 1; x <= 10; ++x)
        for (int y = 5; y <= 7; ++y) board.put(x, y, "Trava", 6);
    // A corner, a horizontal run ending in a lone block, a vertical run.
    board.put(1, 1, "Trava", 9);
    // Odd columns take 8 and even ones take 7, so the run alternates.
    for (int x = 2; x <= 6; ++x) board.put(x, 1, "Trava", x % 2 ? 8 : 7);
    board.put(7, 1, "Trava", 13);
    board.put(1, 2, "Trava", 10);
    board.put(1, 3, "Trava", 12);
    board.put(9, 1, "Trava", 11);
    board.put(9, 2, "Trava", 10);
    board.put(9, 3, "Trava", 10);
    board.put(9, 4, "Trava", 12);
    board.put(4, 3, "Trava", 13);
    board.put(3, 6, "Trava", 7);
    board.put(4, 6, "Trava", 8);
    board.put(5, 6, "Trava", 13);
    save(board.image, out / "mosaic-walls.png");
}

void unitsOnGrass(const std::filesystem::path& out, double scale)
{
    // A holder and how many of its elements go across its board row.
    struct Row {
        const char* holder;
        int count;
    };
    const std::vector<Row> rows = {{"Pauk", 8},   {"pauk1", 8},       {"pauk2", 8},  {"Paukf", 8},   {"herot", 8},
                                   {"Raketon", 8}, {"Nosit", 4},       {"Transp", 4}, {"MEGATANK", 8}, {"Megatankstr", 8},
                                   {"rischel", 8}, {"rischel2", 8},    {"rischel3", 8}, {"Ufostr", 8},  {"trvrfire", 8}};
    // The tank has one holder per facing, and both lists share that facing order. They fill board
    // rows 0 and 1.
    const char* tankHolders[] = {"Image1", "Image6", "Image4", "Image7", "Image2", "Image8", "Image3", "Image5"};
    const char* tankFiring[] = {"up1", "rtup1", "rt1", "rtdn1", "dn1", "ltdn1", "lt1", "ltup1"};
    Random random(3);
    // Eight facings plus a side column. The rows are the two tank rows, one per entry, and one for
    // the singles: 18 in all.
    Board board(9, int(rows.size()) + 3, scale);
    board.grass(random);
    for (int f = 0; f < 8; ++f) {
        board.put(f, 0, tankHolders[f], 0);
        board.put(f, 1, tankFiring[f], 0);
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int e = 0; e < rows[r].count; ++e) board.put(e, int(r) + 2, rows[r].holder, e);
    // The singles row lies below the last listed holder, at row 17.
    const int last = int(rows.size()) + 2;
    const char* singles[] = {"trvr", "trvrdie", "tankvz1", "tankvz2", "tankvz3", "vzriv1", "vzriv2", "vzriv3"};
    for (int i = 0; i < 8; ++i) board.put(i, last, singles[i], 0);
    // Column 8 holds, top down: puski centred in rows 2..7, UFOimg in rows 8..10, Ufopriz in rows
    // 11..13 and cheltrup in rows 14..15.
    for (int i = 0; i < 6; ++i) board.put(8, 2 + i, "puski", i, true);
    for (int i = 0; i < 3; ++i) board.put(8, 8 + i, "UFOimg", i);
    for (int i = 0; i < 3; ++i) board.put(8, 11 + i, "Ufopriz", i);
    board.put(8, 14, "cheltrup", 0);
    board.put(8, 15, "cheltrup", 1);
    // The frame is drawn first and the tank over it, as a selected unit. kur goes under it in row
    // 1.
    board.put(8, 0, "RISVIDIL", 0);
    board.put(8, 0, "Image1", 0);
    board.put(8, 1, "kur", 0);
    save(board.image, out / "mosaic-units.png");
}

void buildingsAndFog(const std::filesystem::path& out, double scale)
{
    Random random(5);
    Board board(18, 16, scale);
    board.grass(random);
    // Five buildings per line, three rows apart. Columns go 1, 4, 8, 11, 15, because i % 5 / 2
    // adds 0, 0, 1, 1, 2. The 23 elements end on row 13.
    for (int i = 0; i < 23; ++i) board.put(1 + (i % 5) * 3 + (i % 5 > 0 ? i % 5 : 0) / 2, 1 + (i / 5) * 3, "zdpic", i);
    board.put(16, 1, "risVIDILZD", 0);
    for (int x = 0; x < 18; ++x)
        board.put(x, 15, "zonavid", x * 5 / 18);
    save(board.image, out / "mosaic-buildings.png");
}

// The elements of the named holders side by side, magnified from the stored pixels;
// "NAME:FIRST-LAST" picks a range of elements.
void zoomStrip(const std::filesystem::path& out, int factor, const std::vector<std::string>& names)
{
    struct Pick {
        const pics::Holder* holder;
        int first, last;
    };
    std::vector<Pick> picks;
    int width = 0, height = 0;
    for (const std::string& name : names) {
        // Without a colon, substr(0, npos) is the whole name, and all elements are taken.
        const std::size_t colon = name.find(':');
        const pics::Holder& h = pics::Holders[std::size_t(pics::holderIndex(name.substr(0, colon)))];
        Pick pick{&h, 0, h.count - 1};
        // With "NAME:3" only first is read, and last stays at the holder's final element.
        if (colon != std::string::npos) std::sscanf(name.c_str() + colon + 1, "%d-%d", &pick.first, &pick.last);
        picks.push_back(pick);
        // Each slot is the stored size times the factor plus 6. The sheet is as wide as the widest
        // strip and as tall as all the strips together.
        width = std::max(width, (pick.last - pick.first + 1) * (pics::storedPixels(h.widthUnits) * factor + 6));
        height += pics::storedPixels(h.heightUnits) * factor + 6;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter p(&sheet);
    int y = 0;
    for (const Pick& pick : picks) {
        const pics::Holder& h = *pick.holder;
        const QSize size(pics::storedPixels(h.widthUnits) * factor, pics::storedPixels(h.heightUnits) * factor);
        for (int e = pick.first; e <= pick.last; ++e) {
            const QImage image = picture(h.name, e);
            // Slots are placed from the first picked element, so a range starts at the left edge.
            if (!image.isNull()) p.drawImage(QRect(QPoint((e - pick.first) * (size.width() + 6), y), size), image);
        }
        y += size.height() + 6;
    }
    save(sheet, out / "zoom.png");
}

}  // namespace

int main(int argc, char** argv)
{
    // The output folder is required. Any further arguments choose the mode.
    if (argc < 2) {
        std::cerr << "usage: zorgant-picture-sheets OUT_DIR [--stored]\n";
        return 2;
    }
    // The offscreen platform must be set before QGuiApplication is built, so that no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // --zoom needs a factor after it, and the holder names follow, as in "--zoom 4 Trava:7-13".
    if (argc > 3 && !std::strcmp(argv[2], "--zoom")) {
        zoomStrip(out, std::atoi(argv[3]), std::vector<std::string>(argv + 4, argv + argc));
        return 0;
    }
    // Screen scale is half the stored size; --stored draws at 1.0.
    const double scale = argc > 2 && !std::strcmp(argv[2], "--stored") ? 1.0 : 0.5;
    holderSheets(out, scale);
    grassField(out, scale);
    wallLayout(out, scale);
    unitsOnGrass(out, scale);
    buildingsAndFog(out, scale);
    return 0;
}
