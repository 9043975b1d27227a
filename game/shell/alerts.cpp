/*
 * Turns what changed in the battle tables between two calls of look into alerts for the player.
 * Each call records the HP and kind of every player unit row, and the HP, kind and place of every
 * player building row. The next call compares the new tables against that record. The first call
 * only records, so a battle's starting state raises nothing. The name functions supply the Russian
 * text of each message.
 */
#include "alerts.h"

#include "../../platform/base/rounding.h"

namespace zorgant {

namespace {

// A machine at WreckHP or above counts as a wreck, so turning into a wreck is reported as a loss.
bool machineAlive(int hp) { return hp > 0 && hp < WreckHP; }

// Kind 0 is excluded, and so is every kind from BuildingFirstDevice upward, so building sites and
// devices never raise alerts.
bool playerBuilding(const BuildingRow& row) { return row.Side == SidePlayer && row.Kind > 0 && row.Kind < BuildingFirstDevice; }

int cellOf(double world) { return roundToInt(world / CellSize); }

}  // namespace

std::string machineName(int kind)
{
    switch (kind) {
    case KindTank: return "Танк";
    case KindScout: return "Разведчик";
    case KindBlackDeath: return "Чёрная смерть";
    case KindLeader: return "ЗОТ-1.1";
    case KindLauncher:
    case KindLauncherEmpty: return "Ракетница";
    case KindWorker: return "Рабочая Машина";
    case KindMegatank: return "Мегатанк";
    default: return "машина";
    }
}

std::string buildingName(int kind)
{
    switch (kind) {
    case BuildingConstructionCentre: return "Строительный Центр";
    case BuildingMachineFactory: return "Завод Машин";
    case BuildingWeaponsFactory: return "Завод Вооружения";
    case BuildingSolarBattery: return "СБ";
    default: return "здание";
    }
}

std::vector<Alert> AlertWatch::look(const Battle& b)
{
    std::vector<Alert> alerts;
    const bool compare = seen_;
    std::optional<Alert> attacked;
    for (int r = 0; r <= LastPlayerRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        const int hp = u.HP, before = unitHP_[static_cast<std::size_t>(r)];
        // The kind used in the message is the one recorded on the previous call, so the name stays
        // correct even if the row has changed since.
        if (compare && machineAlive(before)) {
            const int kind = unitKind_[static_cast<std::size_t>(r)];
            if (!machineAlive(hp)) {
                alerts.push_back({Alert::Kind::MachineLost, "Потеряна машина: " + machineName(kind), cellOf(u.X), cellOf(u.Y)});
            } else if (hp < before && !attacked) {
                attacked = Alert{Alert::Kind::MachineAttacked, "Машина атакована", cellOf(u.X), cellOf(u.Y)};
            }
        }
        unitHP_[static_cast<std::size_t>(r)] = hp;
        unitKind_[static_cast<std::size_t>(r)] = u.Kind;
    }
    for (int r = 1; r <= 100; ++r) {
        const BuildingRow& row = b.BuildingTable[r];
        const int before = buildingHP_[static_cast<std::size_t>(r)];
        // Only player buildings are recorded with HP above zero, so other sides' buildings never
        // pass this test.
        if (compare && before > 0 && row.HP <= 0 && buildingKind_[static_cast<std::size_t>(r)] > 0) {
            // The row may be cleared already: its place is what the building covered.
            alerts.push_back({Alert::Kind::BuildingLost, "Потеряно здание: " + buildingName(buildingKind_[static_cast<std::size_t>(r)]),
                              buildingX_[static_cast<std::size_t>(r)], buildingY_[static_cast<std::size_t>(r)]});
        }
        const bool mine = playerBuilding(row) && row.HP > 0;
        // A row that is not the player's living building is recorded as 0, which disarms the
        // comparison on the next call.
        buildingHP_[static_cast<std::size_t>(r)] = mine ? static_cast<int>(row.HP) : 0;
        buildingKind_[static_cast<std::size_t>(r)] = mine ? static_cast<int>(row.Kind) : 0;
        buildingX_[static_cast<std::size_t>(r)] = row.X + 1;  // the middle of its three columns
        buildingY_[static_cast<std::size_t>(r)] = row.Y;
    }
    // The counter rises on every call, so a hit is told only once AttackQuietTicks calls have
    // passed since the last hit alert.
    ticksSinceAttackAlert_ += 1;
    // A loss says more than a hit: a hit is told only when nothing was lost.
    if (attacked && alerts.empty() && ticksSinceAttackAlert_ >= AttackQuietTicks) {
        alerts.push_back(*attacked);
        ticksSinceAttackAlert_ = 0;
    }
    seen_ = true;
    return alerts;
}

}  // namespace zorgant
