// The password window: the editor opens only for the right password.
#include "../platform/base/screen_units.h"
#include "limbus.h"
#include "password.h"

namespace zorgant::limbus {

namespace {

constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

}  // namespace

Form2::Form2(forms::Application& app) : forms::Form(app, "Form2")
{
    caption = "Энциклопедия. Лимбус. Ввод пароля";
    width = px(399);
    height = px(95);
    Label1.move(px(8), px(8), px(383), px(34));
    Label1.caption = "Для входа в редактор необходимо ввести пароль. Введите пароль.";
    Text1.move(px(8), px(52), px(296), px(24));
    Text1.passwordChar = U'#';
    Command1.move(px(312), px(51), px(79), px(26));
    Command1.caption = "ОК";
    Command1.onClick = [this] { Command1_Click(); };
}

void Form2::Form_Load() { Text1.setFocus(); }

// There is no limit on attempts; the typed text stays in the box.
void Form2::Command1_Click()
{
    if (passwordMatches(Text1.text())) {
        app().screen<Form1>().show();
        unload();
        return;
    }
    Label1.caption = "Ошибка ввода пароля. Введите пароль.";
    static_cast<Limbus&>(app()).beep();
}

// Closing the password window without the editor ends the program.
void Form2::Form_Unload()
{
    if (!app().loadedScreen<Form1>()) app().endProgram();
}

}  // namespace zorgant::limbus
