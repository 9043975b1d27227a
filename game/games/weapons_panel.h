#pragma once
// The weapons factory's panel BUILDOR: a button for each of the six items with its
// picture and its three prices, and the factory's stocks. The price captions are the
// price list: an order reads its prices from them.
#include "../../platform/forms/controls.h"

namespace zorgant {

class Form3;

class WeaponsPanel {
public:
    explicit WeaponsPanel(Form3& form);

    forms::PictureBox BUILDOR;
    forms::ControlArray<forms::Label, 3> res;  // the factory's stocks
    forms::ControlArray<forms::PictureBox, 6> Borpic;  // the items' pictures
    // "Пушка", "Пр-1", "СРП", "Смерть", "Маленькая ракетница", "Ремонтный ящик".
    forms::ControlArray<forms::CommandButton, 6> Bor;
    // The prices, three to an item: aluminium 3i, energy 3i + 1, Х11 3i + 2.
    forms::ControlArray<forms::Label, 18> Restr;
    forms::CommandButton Command5;  // "Отмена"

    // Shows the panel for the weapons factory in building row CurUnit.
    void open();
    void Bor_Click(int index);
    void Command5_Click();

private:
    Form3& f_;
};

}  // namespace zorgant
