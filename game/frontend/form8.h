#pragma once
// The victory screen: the player's faction on the conquered planet.
#include "endings.h"

namespace zorgant {

class Form8 : public ClosingScreen {
public:
    explicit Form8(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Image Image1{*this, "Image1"};  // spiders
    forms::Image Image2{*this, "Image2"};  // tanks

    void Form_KeyPress(char32_t key) override;

protected:
    void Form_Load() override;
};

}  // namespace zorgant
