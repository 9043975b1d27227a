// The story panel that opens the campaign: the battle waits under it until the player
// has read it.
#include "form3.h"

namespace zorgant {

void Form3::Command6_Click()
{
    Timer1.enabled = true;
    Hist.visible = false;
}

}  // namespace zorgant
