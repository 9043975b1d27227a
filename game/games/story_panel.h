#pragma once
// The story panel Hist that opens the campaign: the tale of the planet and of the player's
// ZOT over a picture. The battle of the first mission waits under it until the player has
// read it.
#include "../../platform/forms/controls.h"

namespace zorgant {

class Form3;

class StoryPanel {
public:
    explicit StoryPanel(Form3& form);

    forms::PictureBox Hist;
    forms::Label HistText;          // the tale
    forms::CommandButton Command6;  // "И ЭТО БУДУ Я": the first mission begins

    // Shows the panel over the stopped battle of the first mission.
    void open();
    void Command6_Click();

private:
    Form3& f_;
};

}  // namespace zorgant
