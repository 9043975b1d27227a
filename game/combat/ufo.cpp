// UFOs: in single games with UFOs switched on, one may land at fixed moments on a free
// patch of plain grass, descend, and then fight on the opponent's side.
#include "../render/battle_pictures.h"
#include "combat_rules.h"

namespace zorgant {

void CombatRules::Ufolocated()
{
    random.seedFromClock();
    if (b.TickCount % 10000 != 0) return;
    int row = -1;
    for (int r = 190; r <= LastUnitRow && row < 0; ++r) {
        if (b.UnitTable[r].HP <= 0) row = r;
    }
    if (row < 0) return;
    const int x = 5 + roundToInt(random.next() * 90);
    const int y = 5 + roundToInt(random.next() * 90);
    if (b.BlockGrid(x, y) != 0 || b.TerrainGrid(x, y) != 0) return;
    b.standOnCell(row, KindUfo, UfoLandingHP, x, y);
    b.UnitTable[row].Number = row + 1;
    b.UnitGear[row].WeaponCharge = 255;
    b.UnitGear[row].WeaponKind = WeaponBuiltIn;
    screen.message("Опасность. Зафиксирована посадка НЛО.");
}

void CombatRules::UFO_RIS(int frame, int sprite)
{
    UnitRow& u = b.UnitTable[b.CurUnit];
    const double altitude = u.HP - double(UfoGroundHP);
    u.HP -= 1;
    placeSprite(sprite, u.X, u.Y - altitude * altitude, holder("Ufopriz")[frame]);
}

void CombatRules::ufo()
{
    const int sprite = b.SpriteCount;
    const UnitRow& u = b.UnitTable[b.CurUnit];
    auto explosionBands = [&] {
        static constexpr PictureHolder blasts[3] = {holder("vzriv2"), holder("vzriv3"), holder("vzriv4")};
        const int band = u.HP >= 140000 ? 2 : u.HP >= 135000 ? 1 : u.HP >= 130000 ? 0 : -1;
        // The blast stands where the UFO fell.
        if (band >= 0) placeSprite(sprite, u.X, u.Y, blasts[band][0]);
    };
    const int frame = b.CycleTick % 3;
    if (u.Reload != 1) {
        if (u.HP <= UfoGroundHP) placeSprite(sprite, u.X, u.Y, holder("UFOimg")[frame]);
        if (u.HP > UfoGroundHP && u.HP <= LivingHPLimit) UFO_RIS(frame, sprite);
        // A fresh wreck burns where the UFO fell until the blast bands take over.
        if (u.HP >= WreckHP && u.HP < 130000) placeSprite(sprite, u.X, u.Y, holder("vzriv1")[0]);
        explosionBands();
    } else if (u.WantDir == u.Dir) {
        placeSprite(sprite, u.X, u.Y, holder("Ufostr")[u.Dir]);
        explosionBands();
    } else {
        // Still turning to fire: it hovers where it is.
        placeSprite(sprite, u.X, u.Y, holder("UFOimg")[frame]);
    }
}

void CombatRules::Ufoataka()
{
    UnitRow& u = b.UnitTable[b.CurUnit];
    for (int r = 0; r <= LastPlayerRow; ++r) {
        const UnitRow& target = b.UnitTable[r];
        if (target.HP < 1) continue;
        u.DestX = target.X;
        u.DestY = target.Y;
        return;
    }
    const UnitRow& first = b.UnitTable[FirstEnemyRow];
    if (first.HP >= 1) {
        u.DestX = first.X;
        u.DestY = first.Y;
    }
}

}  // namespace zorgant
