// The exit question "Выйти в главное меню?" of the battle screen.
#include "../frontend/form1.h"
#include "../program/program.h"
#include "form3.h"

namespace zorgant {

void Form3::Command1_Click() { Exitp.visible = true; }

void Form3::Yes_Click()
{
    program().screen<Form1>().show();
    unload();
}

void Form3::No_Click() { Exitp.visible = false; }

}  // namespace zorgant
