// Drawing the battle: every tick hands out the pool's elements in drawing order, the
// terrain of the drawn window first, then units, buildings, missiles, and over them the
// fog overlays; the minimap paints one column in ten per tick.
#include "drawing_rules.h"
#include "battle_pictures.h"
#include "ground_picture.h"

namespace zorgant {

// Elements are numbered 1..LastGeneralSprite; 0 means none, and placeSprite ignores it.
int DrawingRules::takeSprite()
{
    if (b.SpriteCount >= LastGeneralSprite) return 0;  // the pool is used up: not shown
    b.SpriteCount += 1;
    return b.SpriteCount;
}

void DrawingRules::placeSprite(int element, double worldX, double worldY, forms::PictureId picture)
{
    if (element <= 0) return;
    Sprite& sprite = b.ta[element];
    // World coordinates become view coordinates by subtracting the view's origin.
    sprite.x = worldX - b.ViewX;
    sprite.y = worldY - b.ViewY;
    sprite.picture = picture;
    sprite.visible = true;
    // The mark is cleared here, so callers set it after placing.
    sprite.mark = Sprite::Mark::None;
}

bool DrawingRules::unitInView(const UnitRow& u) const
{
    // The window reaches one cell beyond its columns and rows and one cell above its top; a unit
    // under fog above 4 is not drawn.
    return b.ViewX <= u.X && u.X <= b.ViewX + (b.ViewCols + 1.0) * CellSize && b.ViewY - CellSize <= u.Y &&
           u.Y <= b.ViewY + (b.ViewRows + 1.0) * CellSize && b.FogGrid(Battle::cellOf(u.X), Battle::cellOf(u.Y)) <= 4;
}

namespace {

// The cells of the drawn window, left to right and top to bottom, within the map.
template <typename Visit>
void forDrawnWindow(const Battle& b, Visit visit)
{
    // The window bounds are in minimap units of 25 per cell, so MapViewLeft 500 starts at column
    // 20; cells off the map are skipped.
    for (int c = b.MapViewLeft / 25; c <= b.MapViewRight / 25; ++c) {
        if (c < 0 || c > LastCell) continue;
        for (int r = b.MapViewTop / 25; r <= b.MapViewBottom / 25; ++r) {
            if (r < 0 || r > LastCell) continue;
            visit(c, r);
        }
    }
}

}  // namespace

void DrawingRules::trava_ris()
{
    forDrawnWindow(b, [this](int c, int r) {
        // A hidden cell gets no element at all, neither ground nor item.
        if (b.FogGrid(c, r) >= FogHidden) return;
        placeSprite(takeSprite(), double(CellSize) * c, double(CellSize) * r, groundPicture(b.TerrainGrid(c, r), c, r));
        const int item = b.GroundItemGrid[ItemCode](c, r);
        // The UFO's own gun has no picture of its own on the ground.
        if (item == 0 || item == WeaponBuiltIn) return;
        const int element = takeSprite();
        // Items stand a third of a cell in, and item code k shows puski element k - 1.
        placeSprite(element, double(CellSize) * c + CellSize / 3.0, double(CellSize) * r + CellSize / 3.0, holder("puski")[item - 1]);
        if (element > 0) b.ta[element].mark = Sprite::Mark::Item;
    });
    // This marks where the ground elements end and the units and buildings begin.
    b.GroundSpriteCount = b.SpriteCount;
}

void DrawingRules::layFogOverlays()
{
    // Fog overlays use their own elements after LastGeneralSprite, up to LastFogSprite.
    b.FogSpriteCount = LastGeneralSprite;
    forDrawnWindow(b, [this](int c, int r) {
        if (b.FogSpriteCount >= LastFogSprite) return;  // more cells than overlays: none
        b.FogSpriteCount += 1;
        Sprite& overlay = b.ta[b.FogSpriteCount];
        const int fog = b.FogGrid(c, r);
        // A clear cell still uses up its overlay element, so the overlays follow the window's
        // cells in order; only the picture is hidden.
        if (fog == 0) {
            overlay.visible = false;
            return;
        }
        // Fog level v shows zonavid element v - 1.
        placeSprite(b.FogSpriteCount, double(CellSize) * c, double(CellSize) * r, holder("zonavid")[fog - 1]);
    });
}

void DrawingRules::kartaobr()
{
    forms::Canvas& map = screen.minimap();
    // Only the columns that match CycleTick mod 10 are painted: tick 23 paints columns 3, 13, 23
    // and so on.
    for (int x = b.CycleTick % 10; x <= LastCell; x += 10) {
        for (int y = 0; y <= LastCell; ++y) {
            if (b.FogGrid(x, y) > 4) continue;
            const auto paint = [&](forms::Color colour) { map.fillBox(25.0 * x, 25.0 * y, 25.0 * x + 25, 25.0 * y + 25, colour); };
            if (b.BlockGrid(x, y) == 1) {
                paint(forms::colors::Green);
                // In the first 20 ticks a blocked cell stays green; after that it goes on to the
                // deposit check and may be painted over.
                if (b.CycleTick <= 20) continue;
            }
            const int terrain = b.TerrainGrid(x, y);
            if (terrain < TerrainAluminium || terrain > TerrainEnergy) continue;
            // Mined-out deposits are not repainted.
            if (b.MinedGrid(x, y) > DepositExhausted) continue;
            paint(terrain == TerrainAluminium ? forms::colors::Grey : terrain == TerrainX11 ? forms::colors::Yellow : forms::colors::Cyan);
        }
    }
    // Elements not handed out this tick are hidden, so this must run after every sprite of the
    // tick has been placed.
    for (int e = b.SpriteCount + 1; e <= LastGeneralSprite; ++e) b.ta[e].visible = false;
    for (int e = b.FogSpriteCount + 1; e <= LastFogSprite; ++e) b.ta[e].visible = false;
}

void DrawingRules::drawViewFrame()
{
    const int cx = (b.MapViewLeft + b.MapViewRight) / 2, cy = (b.MapViewTop + b.MapViewBottom) / 2;
    // The view is marked by a circle of radius 30 at the window's centre.
    screen.minimap().circle(cx, cy, 30, forms::colors::White);
}

void DrawingRules::drawUnit()
{
    // The unit is the one in row CurUnit, which the caller sets for each unit.
    UnitRow& u = b.UnitTable[b.CurUnit];
    if (!unitInView(u)) return;
    const int element = takeSprite();
    if (element == 0) return;
    Sprite& sprite = b.ta[element];
    sprite.visible = true;
    // Where no rule below sets a picture the machine keeps its own last one.
    forms::PictureId& kept = b.UnitPicture[b.CurUnit];
    sprite.picture = kept;
    // Intact machines carry their side's mark; wrecks and their fire do not.
    sprite.mark = u.HP > WreckHPLimit ? Sprite::Mark::None : b.CurUnit <= LastPlayerRow ? Sprite::Mark::Player : Sprite::Mark::Opponent;
    if (u.Kind != KindUfo) {
        sprite.x = u.X - b.ViewX;
        // For a UFO, x and y are left as they were.
        sprite.y = u.Y - b.ViewY;
    }
    const int w = u.HP, dir = u.Dir;
    // Firing means the unit faces the way it wants and its Reload is exactly 1.
    const bool intact = w <= WreckHPLimit, firing = u.WantDir == u.Dir && u.Reload == 1;
    // An element outside the holder raises the index error.
    auto show = [&](const PictureHolder& pictures, long long index = 0) { sprite.picture = pictures[index]; };
    // The wreck bands of kinds 2 to 5 and 10.
    auto lateBands = [&] {
        // The bands overlap at their edges and the later check wins: 135000 shows vzriv3 and
        // 140000 shows vzriv4.
        if (w >= 130000 && w <= 135000) show(holder("vzriv2"));
        if (w >= 135000 && w <= 140000) show(holder("vzriv3"));
        if (w > 139999) show(holder("vzriv4"));
    };
    switch (static_cast<int>(u.Kind)) {
    case KindTank: {
        static constexpr PictureHolder rest[8] = {holder("Image1"), holder("Image6"), holder("Image4"), holder("Image7"),
                                                  holder("Image2"), holder("Image8"), holder("Image3"), holder("Image5")};
        static constexpr PictureHolder shooting[8] = {holder("up1"),   holder("rtup1"), holder("rt1"), holder("rtdn1"),
                                                      holder("dn1"),   holder("ltdn1"), holder("lt1"), holder("ltup1")};
        // The rest picture is only a base; the checks below override it in order.
        if (kept == forms::NoPicture || (intact && u.Reload != 1)) show(rest[facing(dir)]);
        if (firing) show(shooting[facing(dir)]);
        if (w >= 10000 && w <= 110000) {
            show(holder("tankvz1"));
            // The explosion is flagged on every drawn tick while HP stays in the first band.
            flagExplosion(u.X, u.Y);
        }
        if (w > 110000 && w < 115000) show(holder("tankvz1"));  // the short band between the first two frames
        if (w >= 115000 && w <= 120000) show(holder("tankvz2"));
        if (w >= 120000 && w <= 125000) show(holder("tankvz3"));
        if (w >= 125000 && w <= 130000) show(holder("vzriv1"));
        lateBands();
        break;
    }
    case KindScout:
        if (intact && u.Reload != 1) show(holder("trvr"));
        if (u.Reload == 1) show(holder("trvrfire"), dir);
        if (u.Reload != 1) {
            // Each threshold overrides the one before it, so HP 120000 ends on vzriv3.
            if (w > 99999) show(holder("trvrdie"));
            if (w > 109999) show(holder("vzriv1"));
            if (w > 114999) show(holder("vzriv2"));
            if (w > 119999) show(holder("vzriv3"));
            if (w > 124999) show(holder("vzriv4"));
            // The explosion is flagged only at exactly WreckHP, and only when sound is on.
            if (w == WreckHP && b.SoundOff == 0) flagExplosion(u.X, u.Y);
        }
        break;
    case KindBlackDeath:
        if (kept == forms::NoPicture) show(holder("Pauk"), dir);  // first seen: standing
        if (intact) {
            if (b.CycleTick % 3 == 0) show(holder("Pauk"), dir);
            if (!Battle::onCell(u.X, u.Y) && u.Reload != 1) {
                // Between cells and not firing, the legs cycle by tick: tick 4 shows pauk1 and
                // tick 5 shows pauk2.
                if (b.CycleTick % 3 == 1) show(holder("pauk1"), dir);
                if (b.CycleTick % 3 == 2) show(holder("pauk2"), dir);
            }
        }
        if (firing) show(holder("Paukf"), dir);
        lateBands();
        break;
    case KindLeader:
        show(holder("herot"), dir);
        lateBands();
        break;
    case KindLauncher:
        show(holder("Raketon"), dir);
        lateBands();
        break;
    case KindWorker:
        // Only four pictures are used, so opposite facings share one.
        show(holder("Transp"), facing(dir) % 4);
        lateBands();
        break;
    case KindMegatank:
        if (kept == forms::NoPicture) show(holder("MEGATANK"), dir);  // first seen turning with its gun loaded
        megatankobr();
        break;
    case KindUfo: ufo(); break;
    case KindHuman: chelovek(); break;
    case KindLauncherEmpty:
        // This writes to the unit: HP between 20000 and 130000 jumps to 130000, so the empty
        // launcher goes straight to the vzriv2 band.
        if (w > 20000 && w < 130000) u.HP = 130000;
        show(holder("Nosit"), facing(dir) % 4);
        if (u.HP >= 130000 && u.HP <= 135000) show(holder("vzriv2"));
        if (u.HP >= 135000 && u.HP <= 140000) show(holder("vzriv3"));
        if (u.HP > 139999) show(holder("vzriv4"));
        break;
    default: break;
    }
    // The picture chosen is kept for the next tick's fallback.
    kept = sprite.picture;
}

void DrawingRules::drawBuilding()
{
    const BuildingRow& building = b.BuildingTable[b.CurUnit];
    if (building.Kind <= 0) return;
    // The building's cell position becomes world units for the view test and for placing.
    const double x = double(CellSize) * building.X, y = double(CellSize) * building.Y;
    if (!(b.ViewX <= x && x <= b.ViewX + (b.ViewCols + 1.0) * CellSize && b.ViewY - CellSize <= y && y <= b.ViewY + (b.ViewRows + 1.0) * CellSize)) return;
    bool seen = false;
    // The building is seen when any cell of its 3-by-2 footprint is less than hidden.
    for (int dx = 0; dx <= 2; ++dx) {
        for (int dy = 0; dy <= 1; ++dy) {
            const long long cx = building.X + dx, cy = building.Y + dy;
            if (b.FogGrid(cx, cy) < FogHidden) seen = true;
        }
    }
    if (!seen) return;
    const int element = takeSprite();
    // A building under construction shows zdpic element 0; once BuildTimer reaches 0 it shows the
    // element of its kind.
    placeSprite(element, x, y, holder("zdpic")[building.BuildTimer == 0 ? static_cast<int>(building.Kind) : 0]);
    if (element == 0) return;
    if (building.Side == SidePlayer) b.ta[element].mark = Sprite::Mark::PlayerBuilding;
    // Neutral buildings keep no mark, since placeSprite cleared it.
    if (building.Side == SideEnemy) b.ta[element].mark = Sprite::Mark::OpponentBuilding;
}

}  // namespace zorgant
