#include "ground_picture.h"

#include <cstdint>

#include "../state/grids.h"
#include "battle_pictures.h"

namespace zorgant {

namespace {

// Mixes the cell's coordinates so that neighbours fall apart.
std::uint32_t cellHash(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The terrain's own picture is variant 0; the others follow in a holder of their own.
forms::PictureId variantOf(forms::PictureId own, PictureHolder others, int x, int y)
{
    const int pick = static_cast<int>(cellHash(x, y) % static_cast<std::uint32_t>(others.count + 1));
    return pick == 0 ? own : others[pick - 1];
}

}  // namespace

forms::PictureId groundPicture(int terrain, int x, int y)
{
    const forms::PictureId own = holder("Trava")[terrain];
    switch (terrain) {
    case TerrainAluminium: return variantOf(own, holder("Travaal"), x, y);
    case TerrainFloor: return variantOf(own, holder("Travapol"), x, y);
    default: return own;
    }
}

}  // namespace zorgant
