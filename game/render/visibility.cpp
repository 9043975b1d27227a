// Sight: a player's unit lights the fog around it along 64 rays to each side, 16 cells
// far; a wall, a tall rock or a building stops a ray after itself.
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "drawing_rules.h"

namespace zorgant {

namespace {

constexpr int Rays = 64, Steps = 17;

}  // namespace

// Where step r of ray k lands, relative to the looking unit: the same arithmetic for
// every cast, so it is done once for the angle factor in use.
struct SightRays {
    int piInt = -1;
    std::array<std::array<std::pair<int, int>, Steps>, Rays> offsets{};  // (dx, rows up)
    // Every cell some ray reaches, with the lowest band it gets: where nothing stops a ray,
    // a cast comes to lowering these cells to these bands.
    struct Cell {
        int dx, up, band;
        int offset;  // dx - up * 101: the same cell in storage order
    };
    std::vector<Cell> disc;
    static constexpr int Reach = Steps - 1;

    void prepare(int pi)
    {
        if (pi == piInt) return;
        for (int k = 0; k < Rays; ++k) {
            const double cosine = std::cos(pi * 3.0 * k / 180.0);
            for (int r = 0; r < Steps; ++r) {
                const double cy = r * cosine;
                offsets[k][r] = {roundToInt(std::sqrt(std::max(0.0, double(r * r) - cy * cy))), roundToInt(cy)};
            }
        }
        std::map<std::pair<int, int>, int> lowest;
        for (int k = 0; k < Rays; ++k) {
            for (int r = 0; r < Steps; ++r) {
                const auto [dx, up] = offsets[k][r];
                for (const int x : {dx, -dx}) {
                    auto [it, fresh] = lowest.emplace(std::pair{x, up}, r / 4);
                    if (!fresh) it->second = std::min(it->second, r / 4);
                }
            }
        }
        disc.clear();
        for (const auto& [cell, band] : lowest) disc.push_back({cell.first, cell.second, band, cell.first - cell.second * MapSize});
        piInt = pi;
    }
};

DrawingRules::DrawingRules(Battle& battle, BattleScreen& screen, Random& random)
    : UnitRules(battle, screen, random), sightRays_(std::make_unique<SightRays>())
{
}

DrawingRules::~DrawingRules() = default;

void DrawingRules::vidimost()
{
    SightRays& table = *sightRays_;
    table.prepare(b.PiInt);
    const int ux = b.CurCellX, uy = b.CurCellY;
    Byte* fog = b.FogGrid.cells();
    const Byte* solid = b.SolidGrid.cells();
    // In the open (no solid cell within sight) every ray runs its full length.
    if (ux >= SightRays::Reach && ux + SightRays::Reach <= LastCell && uy >= SightRays::Reach && uy + SightRays::Reach <= LastCell) {
        const int centre = uy * MapSize + ux;
        // No solid cell in the square around the unit: nothing stops a ray. Otherwise the
        // cells the rays reach decide.
        bool open = true;
        for (int y = uy - SightRays::Reach; y <= uy + SightRays::Reach && open; ++y) {
            const Byte* row = solid + y * MapSize + ux - SightRays::Reach;
            open = std::memchr(row, 1, 2 * SightRays::Reach + 1) == nullptr;
        }
        if (!open) {
            open = true;
            for (const SightRays::Cell& c : table.disc) open &= solid[centre + c.offset] != 1;
        }
        if (open) {
            for (const SightRays::Cell& c : table.disc) {
                Byte& f = fog[centre + c.offset];
                if (c.band < f) f = c.band;
            }
            return;
        }
    }
    for (int k = 0; k < Rays; ++k) {
        bool rightOpen = true, leftOpen = true;
        for (int r = 0; r < Steps && (rightOpen || leftOpen); ++r) {
            const auto [dx, up] = table.offsets[k][r];
            const int y = uy - up;
            const int band = r / 4;
            // Each half lowers the fog of its cell to the band and stops after a solid cell.
            auto look = [&](int x, bool& open) {
                if (!open || !Grid<Byte>::inside(x, y)) return;
                const int cell = y * MapSize + x;
                if (band < fog[cell]) fog[cell] = band;
                if (solid[cell] == 1) open = false;
            };
            look(ux + dx, rightOpen);
            look(ux - dx, leftOpen);
        }
    }
}

}  // namespace zorgant
