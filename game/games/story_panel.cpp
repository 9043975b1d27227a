// The story panel that opens the campaign.
#include "story_panel.h"

#include "../render/picture_catalogue.h"
#include "form3.h"
#include "panel_kit.h"

namespace zorgant {

using namespace panelkit;

// Sizes the panel to 9000 by 6000 screen units, puts the istoria holder's base picture behind the
// tale, and moves the panel to (6000, 1000).
StoryPanel::StoryPanel(Form3& form) : Hist(form, "Hist"), HistText(form, "HistText"), Command6(form, "Command6"), f_(form)
{
    panel(Hist, 9000, 6000);
    Hist.picture = pictures::holderBase("istoria");
    label(HistText, Hist, 400, 350, 8200, 4650,
          "Планета Зоргант. Люди добывали здесь металлы и Вещество Х11, строили заводы и крепости, "
          "а потом ушли, оставив всё машинам. Две мыслящие машины, два ЗОТа, очнулись на разных краях "
          "планеты, и каждая решила, что планета должна принадлежать ей одной.\n\n"
          "Ваш ЗОТ просыпается на разрушенном складе людей. Колонна его машин застряла в ущелье, а впереди "
          "каньоны, рудники, крепость и перевал, за которыми лежит логово врага. В каждой миссии выведите "
          "ЗОТа к выходу с карты, в последней уничтожьте ЗОТа противника. Рабочие машины добывают "
          "алюминий, энергию и Вещество Х11, заводы собирают машины и оружие. Кто потеряет своего ЗОТа, "
          "потеряет всё.\n\n"
          "Один из них ведёте вы.",
          {"MS Sans Serif", 10, false});
    button(Command6, Hist, 3000, 5100, 3000, 500, "И ЭТО БУДУ Я", CommandFont);
    Hist.move(6000, 1000);

    // The button is wired only after every control is laid out; each click hides the panel and
    // restarts the battle.
    Command6.onClick = [this] { Command6_Click(); };
}

void StoryPanel::open()
{
    // With Timer1 off the battle gets no ticks, so the first mission stays still while the tale is
    // read.
    f_.Timer1.enabled = false;
    Hist.visible = true;
    // Each opening puts the panel back at the same place, wherever it was moved in the meantime.
    Hist.move(6000, 1000);
}

void StoryPanel::Command6_Click()
{
    // The ticks resume and the panel hides; open() can show it again later.
    f_.Timer1.enabled = true;
    Hist.visible = false;
}

}  // namespace zorgant
