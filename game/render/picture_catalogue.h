#pragma once
// Every picture the game shows, by holder: the name the game gives the holder, how many
// elements it has, and the size of each element in screen units. The picture generator
// draws exactly this list, the screens load it from the game folder, and the battle
// refers to a picture by its id (holder base + element).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "../../platform/forms/controls.h"

namespace zorgant::pictures {

using forms::PictureId;

struct Holder {
    std::string_view name;
    int count;        // elements 0..count-1
    bool array;       // an array of pictures (files carry the element number)
    int widthUnits;
    int heightUnits;
};

inline constexpr int Cell = 1025;

inline constexpr std::array Holders{
    // Terrain, ground items, fog.
    Holder{"Trava", 27, true, Cell, Cell},
    Holder{"puski", 6, true, 342, 342},
    Holder{"zonavid", 5, true, Cell, Cell},
    // Buildings: 0 the building site, 1..4 the four buildings, 5..22 devices.
    Holder{"zdpic", 23, true, 3 * Cell, 2 * Cell},
    // Tank at rest, one holder per facing, and firing.
    Holder{"Image1", 1, false, Cell, Cell}, Holder{"Image2", 1, false, Cell, Cell},
    Holder{"Image3", 1, false, Cell, Cell}, Holder{"Image4", 1, false, Cell, Cell},
    Holder{"Image5", 1, false, Cell, Cell}, Holder{"Image6", 1, false, Cell, Cell},
    Holder{"Image7", 1, false, Cell, Cell}, Holder{"Image8", 1, false, Cell, Cell},
    Holder{"up1", 1, false, Cell, Cell}, Holder{"rtup1", 1, false, Cell, Cell},
    Holder{"rt1", 1, false, Cell, Cell}, Holder{"rtdn1", 1, false, Cell, Cell},
    Holder{"dn1", 1, false, Cell, Cell}, Holder{"ltdn1", 1, false, Cell, Cell},
    Holder{"lt1", 1, false, Cell, Cell}, Holder{"ltup1", 1, false, Cell, Cell},
    // Wrecks and explosions.
    Holder{"tankvz1", 1, false, Cell, Cell}, Holder{"tankvz2", 1, false, Cell, Cell},
    Holder{"tankvz3", 1, false, Cell, Cell},
    Holder{"vzriv1", 1, false, Cell, Cell}, Holder{"vzriv2", 1, false, Cell, Cell},
    Holder{"vzriv3", 1, false, Cell, Cell}, Holder{"vzriv4", 1, false, Cell, Cell},
    // Scout.
    Holder{"trvr", 1, false, Cell, Cell}, Holder{"trvrdie", 1, false, Cell, Cell},
    Holder{"trvrfire", 8, true, Cell, Cell},
    // Black death: standing, two walking frames, firing.
    Holder{"Pauk", 9, true, Cell, Cell}, Holder{"pauk1", 8, true, Cell, Cell},
    Holder{"pauk2", 8, true, Cell, Cell}, Holder{"Paukf", 9, true, Cell, Cell},
    // Leader machine, rocket launcher loaded and emptied, worker machine.
    Holder{"herot", 8, true, Cell, Cell}, Holder{"Raketon", 8, true, Cell, Cell},
    Holder{"Nosit", 4, true, Cell, Cell}, Holder{"Transp", 4, true, Cell, Cell},
    // Megatank, human, UFO.
    Holder{"MEGATANK", 8, true, Cell, Cell}, Holder{"Megatankstr", 8, true, Cell, Cell},
    Holder{"rischel", 8, true, Cell, Cell}, Holder{"rischel2", 8, true, Cell, Cell},
    Holder{"rischel3", 8, true, Cell, Cell}, Holder{"cheltrup", 2, true, Cell, Cell},
    Holder{"UFOimg", 3, true, Cell, Cell}, Holder{"Ufopriz", 3, true, Cell, Cell},
    Holder{"Ufostr", 8, true, Cell, Cell},
    // Guided missile climbing and falling; the rocket stands in the middle of the picture.
    Holder{"Raketavv", 1, false, 512, Cell}, Holder{"Raketavn", 1, false, 512, Cell},
    // Hit sparks.
    Holder{"iskra1ris", 4, true, 615, 615}, Holder{"iskra2ris", 5, true, 615, 615},
    Holder{"iskra3ris", 4, true, 615, 615}, Holder{"raketaiskraris", 5, true, 615, 615},
    // Selection frames of units and buildings in the four health bands.
    Holder{"RISVIDIL", 1, false, Cell, Cell}, Holder{"risvidilshelt", 1, false, Cell, Cell},
    Holder{"RISvidilkras", 1, false, Cell, Cell}, Holder{"risvidilkrov", 1, false, Cell, Cell},
    Holder{"risVIDILZD", 1, false, 3 * Cell, 2 * Cell}, Holder{"risvidilzdshelt", 1, false, 3 * Cell, 2 * Cell},
    Holder{"risvidilzdkras", 1, false, 3 * Cell, 2 * Cell}, Holder{"risvidilzdkrov", 1, false, 3 * Cell, 2 * Cell},
    // The blinking panel picture of the battle screen, and the marker of the last order.
    Holder{"Plan1", 1, false, 3000, 2250}, Holder{"Plan2", 1, false, 3000, 2250},
    Holder{"kur", 1, false, Cell, Cell},
    // Slots of the configuration panel: 0 an empty slot, 1..6 the items.
    Holder{"Risor", 7, true, 960, 960},
    // The order panels: the four buildings a construction centre raises (kinds 1..4), and
    // the machine factory's buttons: tank, scout, black death, rocket launcher, worker.
    Holder{"zdkart", 4, true, 3600, 2400},
    Holder{"mashknop", 5, true, 1400, 1400},
    // Main menu: the title picture and the mouse cursor of every screen.
    Holder{"title", 1, false, 3000, 2250},
    Holder{"cursor", 1, false, 480, 480},
    // The screens that close a battle: the final cutscene's own picture and the four
    // frames of its ship, the victory pictures (0 spiders, 1 tanks), the defeat slides
    // and the end screen's picture.
    Holder{"Form6", 1, false, 12000, 9000},
    Holder{"korpic", 4, true, 9885, 5025},
    Holder{"pobeda", 2, true, 11970, 8970},
    Holder{"porazhenie", 4, true, 11970, 8970},
    Holder{"konec", 1, false, 6000, 6000},
    // The icon of the game and its companion programs.
    Holder{"icon", 1, false, 1920, 1920},
    // The picture behind the main menu.
    Holder{"menufon", 1, false, 12000, 9000},
    // The picture of the story panel at the campaign's start.
    Holder{"istoria", 1, false, 9000, 6000},
};

inline constexpr int holderIndex(std::string_view name)
{
    for (std::size_t i = 0; i < Holders.size(); ++i) {
        if (Holders[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Id of element 0 of a holder; the ids of one holder follow each other.
inline constexpr PictureId holderBase(std::string_view name)
{
    int base = 0;
    for (const Holder& h : Holders) {
        if (h.name == name) return static_cast<PictureId>(base);
        base += h.count;
    }
    return forms::NoPicture;
}

inline constexpr int PictureCount = [] {
    int n = 0;
    for (const Holder& h : Holders) n += h.count;
    return n;
}();

struct PictureInfo {
    const Holder* holder;
    int element;
};

// Holder and element of an id; null holder for an unknown id.
PictureInfo describe(PictureId id);
// The folder of the pictures inside the game folder.
inline constexpr std::string_view Folder = "pictures";
// Where the pictures folder was looked for, when the current directory has none (the
// program was started outside the game folder); empty when it is there.
std::string missingFolder();
// File of a picture inside the game folder, for example "pictures/Trava_07.png".
std::string fileName(const Holder& holder, int element);
std::string fileName(PictureId id);

// Pixels of the stored picture: twice the screen's pixels, so it stays crisp when a
// high-density display doubles it.
inline constexpr int StoredPixelsPerScreenPixel = 2;
int storedPixels(int units);

}  // namespace zorgant::pictures
