#pragma once
// Лимбус, the encyclopedia's editor: a small program of its own that writes the object
// records N.enc of the game folder it runs in. It opens with the password window; the
// editor window follows the right password.
#include <functional>
#include <string>

#include "../platform/forms/form.h"
#include "../platform/forms/application.h"

namespace zorgant::limbus {

class Limbus : public forms::Application {
public:
    // The system beep.
    std::function<void()> beep = [] {};
};

// The password window.
class Form2 : public forms::Form {
public:
    explicit Form2(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::CommandButton Command1{*this, "Command1"};  // "ОК"

    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;
};

// The editor window.
class Form1 : public forms::Form {
public:
    explicit Form1(forms::Application& app);

    forms::CommandButton Command1{*this, "Command1"};  // "<"
    forms::CommandButton Command2{*this, "Command2"};  // ">"
    forms::CommandButton Command4{*this, "Command4"};  // "Загрузить"
    forms::CommandButton Command3{*this, "Command3"};  // "Сохранить"
    forms::Label Label4{*this, "Label4"};
    forms::Label Label1{*this, "Label1"};  // the record number
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text2{*this, "Text2"};  // the name
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text1{*this, "Text1"};  // the description
    forms::Label Label5{*this, "Label5"};
    forms::FileListBox File1{*this, "File1"};
    forms::CommandButton Command5{*this, "Command5"};  // "Обновить"
    // What went wrong (or was done) with a record or a picture.
    forms::Label Label6{*this, "Label6"};

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command3_Click();
    void File1_Click();
    void Command5_Click();

    int RecordNumber = 0;
    std::string PictureName;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    std::string recordFile() const { return Label1.caption + ".enc"; }
    void report(const std::string& text, bool failure);
};

}  // namespace zorgant::limbus
