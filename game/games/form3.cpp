#include "form3.h"

#include "../frontend/program.h"
#include "../render/picture_catalogue.h"

namespace zorgant {

Form3::Form3(forms::Application& app) : forms::Form(app, "Form3")
{
    fillsScreen = true;
    border = forms::Border::None;
    backColor = forms::colors::Black;
    mouseIcon = pictures::holderBase("cursor");
}

Program& Form3::program() const { return static_cast<Program&>(app()); }

void Form3::Form_Load()
{
    width = app().screenWidth;
    height = app().screenHeight;
    program().globals.CurrentScreen = ScreenForm3;
}

}  // namespace zorgant
