#pragma once
// The end screen: a closing text, then "КОНЕЦ", then the program ends.
#include "endings.h"

namespace zorgant {

class Form7 : public ClosingScreen {
public:
    explicit Form7(forms::Application& app);

    forms::Image Image1{*this, "Image1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label1{*this, "Label1"};

    void Form_KeyPress(char32_t key) override;
    void Form_LostFocus();

protected:
    void Form_Load() override;
};

}  // namespace zorgant
