#include "start_up.h"

#include "../program/program.h"
#include "../render/picture_catalogue.h"
#include "form1.h"

namespace zorgant {

void Main(Program& program)
{
    program.globals.Difficulty = 0;
    // Started outside its folder the game would show a black battle and not say why.
    if (const std::string missing = pictures::missingFolder(); !missing.empty()) {
        program.showDialog(DialogFatal, "Не найдена папка с картинками игры: " + missing + ". Запустите игру из её папки.");
        return;
    }
    program.screen<Form1>().show();
}

}  // namespace zorgant
