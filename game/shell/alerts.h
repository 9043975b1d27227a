#pragma once
// Alerts of the player's losses: read from the tables between ticks, never from the
// rules. A machine whose hit points fell is under attack; a machine that became a wreck
// or left its row, or a building whose hit points ran out, is lost.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "../state/battle.h"

namespace zorgant {

struct Alert {
    enum class Kind { MachineAttacked, MachineLost, BuildingLost };
    Kind kind;
    std::string text;
    int cellX, cellY;  // where it happened
};

class AlertWatch {
public:
    // "Машина атакована" comes at most once in this many ticks (five seconds at the
    // normal speed): a battle hits machines on most ticks.
    static constexpr int AttackQuietTicks = 100;

    // What changed since the last look (the first look only takes note of the battle).
    std::vector<Alert> look(const Battle& b);
    // Forgets the battle: the next look takes note afresh (after a load).
    void forget() { seen_ = false; }

private:
    bool seen_ = false;
    std::array<int, UnitRows> unitHP_{};
    std::array<int, UnitRows> unitKind_{};
    std::array<int, BuildingRows> buildingHP_{};
    std::array<int, BuildingRows> buildingKind_{};
    std::array<int, BuildingRows> buildingX_{}, buildingY_{};
    int ticksSinceAttackAlert_ = AttackQuietTicks;
};

// The names the alerts give: "Танк", "Завод Машин", ...
std::string machineName(int kind);
std::string buildingName(int kind);

}  // namespace zorgant
