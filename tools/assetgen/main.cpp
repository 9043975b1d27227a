// zorgant-assetgen --out DIR [--pictures-only | --sounds-only]
// Draws the game's pictures and synthesizes its sounds into the game folder.
#include <QGuiApplication>

#include <cstring>
#include <iostream>

#include "pictures/pictures.h"
#include "sounds/sounds.h"

// Arguments are read left to right, so a repeated --out keeps the last folder, and an --out with
// nothing after it falls through to the usage message.
int main(int argc, char** argv)
{
    std::filesystem::path out;
    bool pictures = true, sounds = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
            out = argv[++i];
        } else if (!std::strcmp(argv[i], "--pictures-only")) {
            // Giving both --pictures-only and --sounds-only clears both flags: the folder is still
            // created, nothing is drawn and the run ends with 0.
            sounds = false;
        } else if (!std::strcmp(argv[i], "--sounds-only")) {
            pictures = false;
        } else {
            std::cerr << "usage: zorgant-assetgen --out DIR [--pictures-only | --sounds-only]\n";
            return 2;
        }
    }
    if (out.empty()) {
        std::cerr << "zorgant-assetgen: --out DIR is required\n";
        return 2;
    }
    // Set before the application object exists, so Qt picks the offscreen platform and the
    // generator needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        std::filesystem::create_directories(out);
        if (pictures) std::cout << "pictures: " << zorgant::assetgen::generatePictures(out) << " files\n";
        if (sounds) std::cout << "sounds: " << zorgant::assetgen::generateSounds(out) << " files\n";
    } catch (const std::exception& e) {
        std::cerr << "zorgant-assetgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
