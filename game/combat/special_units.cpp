// The megatank and the human have picture rules of their own; a unit whose wreck is
// cleared leaves the selection panel.
#include "../render/battle_pictures.h"
#include "../state/rules.h"

namespace zorgant {

namespace {

// The explosion bands shared by the megatank and the UFO: bounds included, later wins.
const char* lateBlast(int hp)
{
    return hp >= 140000 ? "vzriv4" : hp >= 135000 ? "vzriv3" : hp >= 130000 ? "vzriv2" : nullptr;
}

}  // namespace

void Rules::megatankobr()
{
    const UnitRow& u = b.UnitTable[b.CurUnit];
    Sprite* sprite = b.SpriteCount > 0 ? &b.ta[b.SpriteCount] : nullptr;
    if (!sprite) return;
    const bool firing = u.WantDir == u.Dir && u.Reload == 1;
    if (u.Reload != 1) sprite->picture = picture("MEGATANK", u.Dir);
    if (firing) sprite->picture = picture("Megatankstr", u.Dir);
    if (u.Reload != 1 || firing) {
        if (const char* band = lateBlast(u.HP)) sprite->picture = picture(band, 0);
    }
}

void Rules::chelovek()
{
    const UnitRow& u = b.UnitTable[b.CurUnit];
    Sprite* sprite = b.SpriteCount > 0 ? &b.ta[b.SpriteCount] : nullptr;
    if (!sprite) return;
    if (u.HP <= 2000) {
        static constexpr std::string_view frames[3] = {"rischel", "rischel2", "rischel3"};
        const std::string_view frame = Battle::onCell(u.X, u.Y) ? frames[0] : frames[b.CycleTick % 3];
        sprite->picture = picture(frame, u.Dir);
        return;
    }
    const int hp = u.HP;
    if (hp >= 115000 && hp <= 120000) sprite->picture = picture("cheltrup", 0);
    if (hp >= 120000 && hp <= 125000) sprite->picture = picture("cheltrup", 1);
    if (hp >= 125000 && hp <= 130000) sprite->picture = picture("vzriv1", 0);
    if (hp >= 130000 && hp <= 135000) sprite->picture = picture("vzriv2", 0);
    if (hp >= 135000 && hp <= 140000) sprite->picture = picture("vzriv3", 0);
}

void Rules::smert_unita()
{
    UnitRow& u = b.UnitTable[b.CurUnit];
    if (u.SelSlot < 0) return;
    screen.statusPanel().clear(forms::colors::Black);
    screen.setSelectionRow(u.SelSlot, " ", " ");
    u.SelSlot = -1;
}

}  // namespace zorgant
