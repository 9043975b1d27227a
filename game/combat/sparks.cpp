// Hit sparks: a short animation over the side of the target that faces the shooter.
#include "../render/battle_pictures.h"
#include "combat_rules.h"

namespace zorgant {

namespace {

// The spark kind of a weapon; 0 leaves the kind as it was.
int sparkKind(int weapon)
{
    // Cannon, SRP and built-in weapons share spark kind 1; any weapon not listed gives 0, so the
    // caller leaves the spark's kind unchanged.
    switch (weapon) {
    case WeaponCannon:
    case WeaponSRP:
    case WeaponBuiltIn: return 1;
    case WeaponPR1: return 2;
    case WeaponDeath: return 3;
    case WeaponSmallRockets: return 4;
    default: return 0;
    }
}

// Indexed by spark kind; pererabotka_iskr reads only entries 1..4, so entry 0 is never drawn.
constexpr PictureHolder SparkSets[5] = {holder("iskra1ris"), holder("iskra1ris"), holder("iskra2ris"), holder("iskra3ris"),
                                        holder("raketaiskraris")};

}  // namespace

void CombatRules::obrabotka_iskr()
{
    const int row = b.CurUnit;
    const UnitRow& s = b.UnitTable[row];
    const UnitRow& t = b.UnitTable[b.OtherRow];
    SparkRow& spark = b.Sparks[row];
    // The spark starts 200 right and below the target's position, then is nudged by target kind
    // and by the shooter's facing.
    double x = t.X + 200.0, y = t.Y + 200.0;
    spark.Frame = 1;
    if (const int kind = sparkKind(b.UnitGear[row].WeaponKind)) spark.Kind = kind;
    const int target = t.Kind;
    if (target == KindTank || target == KindLauncher || target == KindWorker || target == KindMegatank || target == KindUfo) x += 50;
    if (target == KindBlackDeath) y -= 160;
    if (target == KindTank) y -= 40;
    // Facings 1..3 shift it left and 5..7 right; 3..5 shift it up and 0, 1, 7 down. Facing 3, for
    // example, moves it 50 left and 50 up.
    const int dir = s.Dir;
    if (dir >= 1 && dir <= 3) x -= 50;
    if (dir >= 5 && dir <= 7) x += 50;
    if (dir >= 3 && dir <= 5) y -= 50;
    if (dir == 0 || dir == 1 || dir == 7) y += 50;
    spark.X = x;
    spark.Y = y;
}

void CombatRules::pererabotka_iskr()
{
    const int row = b.CurUnit;
    SparkRow& spark = b.Sparks[row];
    Sprite& sprite = b.ta[FirstSparkSprite + row];
    // Frame 0 means no spark is running.
    if (spark.Frame == 0) {
        sprite.visible = false;
        return;
    }
    // A spark at a non-positive position leaves the sprite as it was, without advancing the frame.
    if (spark.X <= 0 || spark.Y <= 0) return;
    sprite.x = spark.X - b.ViewX;
    sprite.y = spark.Y - b.ViewY;
    // Frame 1 shows the set's first picture.
    if (spark.Kind >= 1 && spark.Kind <= 4) sprite.picture = SparkSets[spark.Kind][spark.Frame - 1];
    sprite.visible = true;
    spark.Frame += 1;
    // Kind 1 plays three frames and kinds 2..4 play four; then the spark is cleared.
    if ((spark.Kind == 1 && spark.Frame == 4) || (spark.Kind >= 2 && spark.Kind <= 4 && spark.Frame == 5)) {
        spark.Frame = 0;
        spark.Kind = 0;
    }
}

}  // namespace zorgant
