/*
 * Starts the game: resets difficulty to 0, then shows the main menu.
 */
#include "module1.h"

#include "form1.h"
#include "program.h"

namespace zorgant {

void Module1::Main(Program& program)
{
    program.globals.Difficulty = 0;
    program.screen<Form1>().show();
}

}  // namespace zorgant
