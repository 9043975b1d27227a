/*
 * Gives the tables' rows access by column number, in the order the files store the columns. Each
 * column method keeps a static array of member pointers. It checks the number, raises the game's
 * index error when the number is out of range, and otherwise reads through the pointer. Counters
 * also maps unit and building kinds to the counter column that numbers them.
 */
#include "tables.h"

#include "battle.h"

namespace zorgant {

Int32& UnitRow::column(int c)
{
    // A field's position in this array is its stored column number. HP sits at 8, Kind at 10 and
    // HomeBuilding at 15, as UnitColumn names them, so reordering the array breaks both the files
    // and those constants.
    static constexpr Int32 UnitRow::*columns[Columns] = {
        &UnitRow::Spare0,  &UnitRow::X,       &UnitRow::Y,         &UnitRow::SelSlot,      &UnitRow::DestX,
        &UnitRow::DestY,   &UnitRow::WantDir, &UnitRow::Dir,       &UnitRow::HP,           &UnitRow::Number,
        &UnitRow::Kind,    &UnitRow::Reload,  &UnitRow::Target,    &UnitRow::Cargo,        &UnitRow::CargoKind,
        &UnitRow::HomeBuilding, &UnitRow::GatherX, &UnitRow::GatherY, &UnitRow::Stance,    &UnitRow::Spare19,
        &UnitRow::Spare20,
    };
    if (c < 0 || c >= Columns) raiseIndexError("UnitTable column", c);
    return this->*columns[c];
}

Byte& GearRow::column(int c)
{
    static constexpr Byte GearRow::*columns[4] = {&GearRow::WeaponCharge, &GearRow::WeaponKind, &GearRow::StoreCharge,
                                                  &GearRow::StoreKind};
    if (c < 0 || c >= 4) raiseIndexError("UnitGear column", c);
    return this->*columns[c];
}

Int16& BuildingRow::column(int c)
{
    static constexpr Int16 BuildingRow::*columns[Fields] = {
        &BuildingRow::X,         &BuildingRow::Y,      &BuildingRow::Kind,    &BuildingRow::HP,
        &BuildingRow::SelSlot,   &BuildingRow::Number, &BuildingRow::Aluminium, &BuildingRow::Energy,
        &BuildingRow::X11,       &BuildingRow::Side,   &BuildingRow::WorkTimer, &BuildingRow::Product,
        &BuildingRow::BuildTimer,
    };
    if (c < 0 || c >= Fields) raiseIndexError("BuildingTable field", c);
    return this->*columns[c];
}

Int16& Counters::column(int c)
{
    static constexpr Int16 Counters::*columns[Count] = {
        &Counters::NumTanks,   &Counters::NumScouts,           &Counters::NumBlackDeaths,
        &Counters::NumLaunchers, &Counters::NumWorkers,        &Counters::NumCentres,
        &Counters::NumMachineFactories, &Counters::NumWeaponsFactories, &Counters::NumSolarBatteries,
    };
    if (c < 0 || c >= Count) raiseIndexError("counter", c);
    return this->*columns[c];
}

int Counters::ofUnitKind(int kind)
{
    // The leader (3) has no counter, so the launcher (4) takes column 3 and the worker column 4.
    // The megatank, UFO and human get -1.
    switch (kind) {
    case KindTank: return 0;
    case KindScout: return 1;
    case KindBlackDeath: return 2;
    case KindLauncher: return 3;
    case KindWorker: return 4;
    default: return -1;
    }
}

// Building kinds 1..4 follow the five machine counters: a centre (1) gives column 5 and a solar
// battery (4) gives column 8.
int Counters::ofBuildingKind(int kind) { return kind >= BuildingConstructionCentre && kind <= BuildingSolarBattery ? 4 + kind : -1; }

float& MissileRow::column(int c)
{
    static constexpr float MissileRow::*columns[6] = {&MissileRow::ClimbX, &MissileRow::ClimbY, &MissileRow::AimX,
                                                      &MissileRow::AimY,   &MissileRow::FallY,  &MissileRow::ClimbReference};
    if (c < 0 || c >= 6) raiseIndexError("MissileTable column", c);
    return this->*columns[c];
}

}  // namespace zorgant
