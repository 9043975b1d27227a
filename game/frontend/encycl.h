#pragma once
// The encyclopedia: pages through the object records 0.enc .. 24.enc, each with its
// picture, name and description. It opens over a running battle and does not pause it.
#include <memory>

#include "../../platform/forms/form.h"
#include "../../platform/sound/sound_player.h"

namespace zorgant {

class Program;

class Encycl : public forms::Form {
public:
    explicit Encycl(forms::Application& app);

    forms::CommandButton Backcb{*this, "Backcb"};          // "<"
    forms::CommandButton nextcb{*this, "nextcb"};          // ">"
    forms::CommandButton Exitencycl{*this, "Exitencycl"};  // "Закрыть"
    forms::Label Label1{*this, "Label1"};                  // "НОМЕР ОБЪЕКТА:"
    forms::Label Label2{*this, "Label2"};                  // the record number
    forms::Label namobj{*this, "namobj"};
    forms::Image picture1{*this, "picture1"};
    forms::Label info{*this, "info"};
    std::unique_ptr<SoundPlayer> MediaPlayer1;  // the page-turn sound

    // Reads and shows the record that Label2 names.
    void Load();
    void nextcb_Click();
    void Backcb_Click();
    void Exitencycl_Click();

    int RecordNumber = 0;

protected:
    void Form_Load() override;

private:
    Program& program() const;
    void turnPage();

    // The sound switch as it was when the encyclopedia opened: it is read only then.
    std::int16_t soundOff_ = 0;
};

}  // namespace zorgant
