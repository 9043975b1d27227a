// The megatank and the human have picture rules of their own; a unit whose wreck is
// cleared leaves the selection panel.
#include "../render/battle_pictures.h"
#include "combat_rules.h"

namespace zorgant {

namespace {

// The explosion bands of the megatank: bounds included, a later band wins.
const PictureHolder* lateBlast(int hp)
{
    // The highest band is tested first: 140000 and above gives vzriv4, 135000..139999 vzriv3,
    // 130000..134999 vzriv2, and below 130000 no blast.
    static constexpr PictureHolder blasts[3] = {holder("vzriv2"), holder("vzriv3"), holder("vzriv4")};
    return hp >= 140000 ? &blasts[2] : hp >= 135000 ? &blasts[1] : hp >= 130000 ? &blasts[0] : nullptr;
}

}  // namespace

void CombatRules::megatankobr()
{
    const UnitRow& u = b.UnitTable[b.CurUnit];
    // The sprite drawn is the one at index SpriteCount; a count of 0 means none, and nothing is
    // drawn.
    Sprite* sprite = b.SpriteCount > 0 ? &b.ta[b.SpriteCount] : nullptr;
    if (!sprite) return;
    const bool firing = u.WantDir == u.Dir && u.Reload == 1;
    if (u.Reload != 1) sprite->picture = holder("MEGATANK")[u.Dir];
    if (firing) sprite->picture = holder("Megatankstr")[u.Dir];
    // While turning to fire (Reload 1, facing not yet the wanted one), the picture stays as it was
    // and no blast band is applied.
    if (u.Reload != 1 || firing) {
        if (const PictureHolder* band = lateBlast(u.HP)) sprite->picture = (*band)[0];
    }
}

void CombatRules::chelovek()
{
    const UnitRow& u = b.UnitTable[b.CurUnit];
    Sprite* sprite = b.SpriteCount > 0 ? &b.ta[b.SpriteCount] : nullptr;
    if (!sprite) return;
    // HP at or below WreckHPLimit is a living human: it cycles three frames by CycleTick, except
    // on a cell where it holds the first frame.
    if (u.HP <= WreckHPLimit) {
        static constexpr PictureHolder frames[3] = {holder("rischel"), holder("rischel2"), holder("rischel3")};
        const PictureHolder& frame = Battle::onCell(u.X, u.Y) ? frames[0] : frames[b.CycleTick % 3];
        sprite->picture = frame[u.Dir];
        return;
    }
    const int hp = u.HP;
    // The bounds overlap, so a later line wins a shared value: 120000 shows cheltrup[1]. Above
    // 140000 the picture stays as it was.
    if (hp >= 115000 && hp <= 120000) sprite->picture = holder("cheltrup")[0];
    if (hp >= 120000 && hp <= 125000) sprite->picture = holder("cheltrup")[1];
    if (hp >= 125000 && hp <= 130000) sprite->picture = holder("vzriv1")[0];
    if (hp >= 130000 && hp <= 135000) sprite->picture = holder("vzriv2")[0];
    if (hp >= 135000 && hp <= 140000) sprite->picture = holder("vzriv3")[0];
}

void CombatRules::smert_unita()
{
    UnitRow& u = b.UnitTable[b.CurUnit];
    // A negative slot means the unit is not on the selection panel; resetting it to -1 below keeps
    // a second call from clearing the panel again.
    if (u.SelSlot < 0) return;
    screen.statusPanel().clear(forms::colors::Black);
    screen.setSelectionRow(u.SelSlot, " ", " ");
    u.SelSlot = -1;
}

}  // namespace zorgant
