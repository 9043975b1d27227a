// How the battle screen opens the encyclopedia.
#include "../frontend/encycl.h"
#include "../frontend/sound_handoff.h"
#include "../program/program.h"
#include "form3.h"

namespace zorgant {

// The battle screen writes the sound hand-off before every opening.
void Form3::encshow() { writeSoundHandoff({battle.SoundOff, battle.EffectsVolume}); }

void Form3::enccb_Click()
{
    encshow();
    program().screen<Encycl>().show();
}

void Form3::Command12_Click()
{
    if (battle.EditorMode == FlagOn) {
        editor.Panelred.visible = !editor.Panelred.visible;
        return;
    }
    try {
        enccb_Click();
    } catch (const std::exception&) {
        // The button gives no report of its own when the encyclopedia cannot open.
    }
}

}  // namespace zorgant
