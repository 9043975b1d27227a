#pragma once
// The end screen: a closing text, then "КОНЕЦ", then the program ends.
#include <memory>

#include "../../platform/forms/form.h"
#include "../../platform/sound/sound_player.h"

namespace zorgant {

class Program;

class Form7 : public forms::Form {
public:
    explicit Form7(forms::Application& app);

    forms::Image Image1{*this, "Image1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label1{*this, "Label1"};
    std::unique_ptr<SoundPlayer> MediaPlayer1;

    void Form_KeyPress(char32_t key);
    void Form_LostFocus();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    Program& program() const;
};

}  // namespace zorgant
