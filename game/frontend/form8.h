#pragma once
// The victory screen: the player's faction on the conquered planet.
#include <memory>

#include "../../platform/forms/form.h"
#include "../../platform/sound/sound_player.h"

namespace zorgant {

class Program;

class Form8 : public forms::Form {
public:
    explicit Form8(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Image Image1{*this, "Image1"};  // spiders
    forms::Image Image2{*this, "Image2"};  // tanks
    std::unique_ptr<SoundPlayer> MediaPlayer1;

    void Form_KeyPress(char32_t key);

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    Program& program() const;
};

}  // namespace zorgant
