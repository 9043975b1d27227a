/*
 * Shows a map file as a small picture beside the file panel, with a line about the map when it is
 * one the game ships with. mapDescription looks the file name up in the build-made table. show
 * reads the file as a map battlefield, paints it and places the panel beside the file panel. The
 * Follow timer then keeps checking that panel and calls hide once it is gone or hidden, which also
 * clears the stored panel pointer.
 */
#include "map_preview.h"

#include <memory>

#include "../../platform/base/binary_record.h"
#include "../../platform/base/game_error.h"
#include "battlefield_file.h"
#include "panel_kit.h"

namespace zorgant {

namespace {

using namespace panelkit;

struct ShippedMap {
    const char* fileName;
    const char* description;
};

// Made by the build from the "description" lines of the map sources.
constexpr ShippedMap ShippedMaps[] = {
#include "map_descriptions.inc"
};

constexpr double PictureSide = 3030;  // 202 pixels: two a cell
constexpr double Margin = 150;

// The tests run from low terrain codes upward, so each one only catches the codes between the
// previous test's bound and its own. Any code at or past TerrainCorpse falls through to the last
// colour.
forms::Color terrainColour(int terrain)
{
    if (terrain <= TerrainGrassLast) return {62, 92, 52};
    if (terrain == TerrainFloor) return {120, 120, 116};
    if (terrain <= TerrainWallLone) return {190, 186, 172};
    if (terrain < TerrainAluminium) return {52, 58, 40};
    if (terrain == TerrainAluminium) return AluminiumColour;
    if (terrain == TerrainX11) return X11Colour;
    if (terrain == TerrainEnergy) return EnergyColour;
    if (terrain < TerrainCorpse) return {112, 96, 80};
    return {70, 60, 50};
}

forms::Color sideColour(bool player) { return player ? forms::Color{60, 230, 60} : forms::Color{240, 50, 40}; }

}  // namespace

// The whole name is compared exactly, so a name given with a directory matches only if the table
// holds that same string.
std::string mapDescription(const std::string& fileName)
{
    for (const ShippedMap& m : ShippedMaps)
        if (fileName == m.fileName) return m.description;
    return "";
}

MapPreview::MapPreview(forms::Form& form)
    : Panel(form, "MapPreview"), Picture(form, "MapPreviewPicture"), Description(form, "MapPreviewText"),
      Follow(form, "MapPreviewFollow")
{
    panel(Panel, PictureSide + 2 * Margin, 5850);
    place(Picture, Panel, Margin, Margin, PictureSide, PictureSide);
    Picture.backColor = forms::colors::Black;
    // With both scales set to MapSize, canvas units are map cells, so paint can draw a cell as the
    // box from x to x + 0.99.
    Picture.scaleWidth = Picture.scaleHeight = MapSize;
    Picture.makeCanvas();
    // The text fills what is left of the 5850-high panel below the picture: 5850 - 3 × 150 - 3030
    // = 2370.
    label(Description, Panel, Margin, 2 * Margin + PictureSide, PictureSide, 5850 - 3 * Margin - PictureSide, "");
    Follow.interval = 100;
    Follow.enabled = false;
    Follow.onTimer = [this] {
        if (!filePanel_ || !filePanel_->isShown()) hide();
    };
}

void MapPreview::show(const std::string& fileName, const forms::Control& filePanel)
{
    try {
        const BinaryRecord image = BinaryRecord::openExisting(fileName);
        // The battle read for the picture is kept on the heap and dropped when the try block ends.
        auto b = std::make_unique<Battle>();
        readBattlefield(*b, image.reader(), BattlefieldVariant::Map);
        paint(*b);
    } catch (const std::exception&) {  // gone, unreadable or not a map: nothing to show
        hide();
        return;
    }
    Description.caption = mapDescription(fileName);
    filePanel_ = &filePanel;
    // Beside the panel on its left, or on its right where the left has no room.
    const double gap = 100;
    // Example: a file panel at left 2000 with the 3330-wide preview gives 2000 - 3330 - 100 =
    // -1430, so the preview goes to its right at 2000 + width + 100.
    const double left = filePanel.left - Panel.width - gap;
    Panel.move(left >= 0 ? left : filePanel.left + filePanel.width + gap, filePanel.top);
    Panel.visible = true;
    Follow.enabled = true;
}

void MapPreview::hide()
{
    Panel.visible = false;
    Follow.enabled = false;
    filePanel_ = nullptr;
}

void MapPreview::paint(const Battle& b)
{
    forms::Canvas& c = *Picture.canvas;
    c.clear(forms::colors::Black);
    for (int x = 0; x < MapSize; ++x) {
        for (int y = 0; y < MapSize; ++y) c.fillBox(x, y, x + 0.99, y + 0.99, terrainColour(b.TerrainGrid(x, y)));
    }
    // Building rows start at 1; each standing building is a 3 × 2 block from its X, Y, white for
    // neutral, green for the player and red for the other side.
    for (int r = 1; r <= LastBuildingRow; ++r) {
        const BuildingRow& k = b.BuildingTable[r];
        if (!k.standing()) continue;
        const forms::Color colour = k.Side == SideNeutral ? forms::colors::White : sideColour(k.Side == SidePlayer);
        c.fillBox(k.X, k.Y, k.X + 2.99, k.Y + 1.99, colour);
    }
    // Machines are drawn last, over terrain and buildings; a row counts as the player's when it is
    // at most LastPlayerRow, and rows with no hit points are skipped.
    for (int r = 0; r <= LastUnitRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        if (u.HP <= 0) continue;
        const int x = Battle::cellOf(u.X), y = Battle::cellOf(u.Y);
        c.fillBox(x, y, x + 0.99, y + 0.99, sideColour(r <= LastPlayerRow));
    }
}

}  // namespace zorgant
