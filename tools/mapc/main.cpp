// zorgant-mapc SOURCE OUT: compiles a readable map or mission source into its file.
#include <iostream>

#include "map_source.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zorgant-mapc SOURCE OUT.map|OUT.mis\n";
        return 2;
    }
    try {
        zorgant::mapc::compileFile(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
