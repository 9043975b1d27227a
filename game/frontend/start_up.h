#pragma once
// The start-up routine where the program begins: the menu, or the fatal dialog when the
// game was started outside its folder.
namespace zorgant {

class Program;

// Every start of the program begins at easy.
void Main(Program& program);

}  // namespace zorgant
