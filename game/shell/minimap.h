#pragma once
// The minimap above the rules: the player's machines and buildings, the opponent's in
// sight, neutral devices and the terrain once seen, each in a colour of its own that a
// red–green colour-blind player tells apart too; the view's rectangle; and the ping of
// the last alert. It paints only the cells that changed, so nothing blinks. (The rules
// paint their own minimap onto a canvas nobody sees meanwhile.)
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

#include "../../platform/forms/canvas.h"
#include "../state/battle.h"

namespace zorgant {

namespace minimap {
inline const forms::Color Ground{0, 0, 0};
// The sides in the map view's colours: blue for the player, orange for the opponent.
inline const forms::Color Player{60, 160, 255};
inline const forms::Color Opponent{255, 140, 30};
inline const forms::Color Neutral{255, 240, 150};
inline const forms::Color Wall{96, 96, 96};
inline const forms::Color Aluminium{176, 176, 176};
inline const forms::Color Energy{96, 232, 240};
inline const forms::Color X11{255, 230, 0};
inline const forms::Color Frame{255, 255, 255};
inline const forms::Color Ping{255, 255, 255};
}  // namespace minimap

// A rectangle of cells, both ends included.
struct CellBox {
    int left, top, right, bottom;
    friend bool operator==(const CellBox&, const CellBox&) = default;
};

class MinimapPainter {
public:
    // Brings the canvas up to the battle: the cells whose colour changed, then the view's
    // rectangle and the ping ring (a cell and its radius in cells) over them.
    void paint(const Battle& b, forms::Canvas& canvas, const CellBox& view, std::optional<std::pair<int, int>> ping, int pingRadius);
    // Everything is painted afresh at the next paint (the canvas was painted by others).
    void forget() { fresh_ = true; seen_.reset(); }

    // The colour a cell shows.
    forms::Color cellColour(const Battle& b, int x, int y) const;

private:
    void markOccupants(const Battle& b);
    void repaintUnder(const CellBox& box);
    void markDirty(int x, int y);

    static constexpr int Cells = 101;
    bool fresh_ = true;
    std::bitset<Cells * Cells> seen_;      // terrain once in sight stays on the map
    std::array<std::uint8_t, Cells * Cells> occupant_{};  // who stands on a cell this tick
    std::array<std::uint32_t, Cells * Cells> shown_{};
    std::bitset<Cells * Cells> dirty_;     // under last tick's rectangle or ping
    std::bitset<Cells> dirtyColumns_;      // the columns that hold a dirty cell
    std::optional<CellBox> lastFrame_, lastPing_;
};

}  // namespace zorgant
