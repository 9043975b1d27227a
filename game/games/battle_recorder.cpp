/*
 * Records a battle through a ReplayWriter. It also turns the battle's remaining state into 64-bit
 * numbers and back. The constructor writes the header with the saved-game image and state, then a
 * check at tick 0. Input lines carry the tick count, ticked() adds a check every ReplayCheckEvery
 * ticks, and finish() writes the end. eachRestField fixes one field order that both ToNumber and
 * FromNumber walk.
 */
#include "battle_recorder.h"

#include <bit>

#include "../state/battle.h"
#include "battlefield_file.h"

namespace zorgant {

namespace {

// Strips spaces and tabs at the front, and spaces, tabs and carriage returns at the back; for
// example " go\r" gives "go", and a blank line gives "".
std::string trimmed(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
}

ReplayHeader withImage(ReplayHeader header, const Battle& b)
{
    header.image = startImage(b);
    header.state = restOfState(b);
    return header;
}

// Every field of the rest of the state, in its order, to one visitor.
template <typename Visit>
void eachRestField(Battle& b, Visit&& visit)
{
    // Adding, removing or moving a field shifts the meaning of every value after it in recorded
    // replays.
    for (auto& v : b.ReloadTime) visit(v);
    for (auto& v : b.StepCount) visit(v);
    for (auto& v : b.DirHold) visit(v);
    for (MissileRow& m : b.MissileTable) {
        for (float* v : {&m.ClimbX, &m.ClimbY, &m.AimX, &m.AimY, &m.FallY, &m.ClimbReference}) visit(*v);
    }
    for (SparkRow& s : b.Sparks) {
        visit(s.X);
        visit(s.Y);
        visit(s.Frame);
        visit(s.Kind);
    }
    for (int c = 0; c < Counters::Count; ++c) visit(b.counters.column(c));
    for (WeaponRow& w : b.WeaponTable) {
        visit(w.NewCharge);
        visit(w.Damage);
        visit(w.Range);
    }
    for (PriceRow& p : b.PriceTable) {
        visit(p.Aluminium);
        visit(p.Energy);
        visit(p.X11);
    }
    for (Int16* v : {&b.StepLen, &b.TickCount, &b.CycleTick, &b.CurUnit, &b.OtherRow, &b.DirDX, &b.DirDY, &b.AtCellCentre,
                     &b.UnitMoving, &b.AttackMode, &b.LevelPassed, &b.EnemyZOAlive, &b.EnemyUnitsAlive, &b.EnemyWorkersAlive,
                     &b.DirChosen, &b.DirBefore, &b.ScanStep, &b.PatrolOrdinal, &b.EnemyProdTurn, &b.PiInt, &b.PressX, &b.PressY,
                     &b.ReleaseX, &b.ReleaseY, &b.ClickFlag, &b.OrderOrdinal, &b.MissileAiming, &b.WallX, &b.WallY, &b.DragSlot,
                     &b.UnloadWorker, &b.UnloadAmount, &b.ConsoleOn}) {
        visit(*v);
    }
    for (Int32* v : {&b.CurCellX, &b.CurCellY, &b.AimCellX, &b.AimCellY}) visit(*v);
    for (Byte* v : {&b.PlayerZOAlive, &b.EnemyBuildStage, &b.SelCount, &b.BuildFromX, &b.BuildFromY, &b.PlaceCode, &b.BuildChoice,
                    &b.UnloadKind, &b.PatrolPoint[0], &b.PatrolPoint[1]}) {
        visit(*v);
    }
    for (Byte& v : b.KonfSlots) visit(v);
}

// A field as a number and back: whole fields by their value, floating ones by their bits.
struct ToNumber {
    std::vector<std::int64_t>& out;
    template <typename T>
    void operator()(Field<T>& v) { out.push_back(static_cast<T>(v)); }
    void operator()(float& v) { out.push_back(std::bit_cast<std::uint32_t>(v)); }
    void operator()(double& v) { out.push_back(std::bit_cast<std::int64_t>(v)); }
};

struct FromNumber {
    const std::vector<std::int64_t>& in;
    std::size_t next = 0;
    std::int64_t take()
    {
        if (next >= in.size()) throw ReplayError("the replay's state has too few values");
        return in[next++];
    }
    template <typename T>
    void operator()(Field<T>& v)
    {
        const std::int64_t n = take();
        // A value outside the field type's range is refused rather than wrapped.
        if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) throw ReplayError("a value of the replay's state does not fit its field");
        v = n;
    }
    void operator()(float& v)
    {
        const std::int64_t n = take();
        if (n < 0 || n > std::numeric_limits<std::uint32_t>::max()) throw ReplayError("a value of the replay's state does not fit its field");
        v = std::bit_cast<float>(static_cast<std::uint32_t>(n));
    }
    void operator()(double& v) { v = std::bit_cast<double>(take()); }
};

}  // namespace

ReplayHeader replayHeader(const Battle& b, ReplayMode mode, int difficulty, int screenWidth, int screenHeight, Random::State seed)
{
    ReplayHeader h;
    h.mode = mode;
    // Campaign replays store the mission one higher, so mission 0 records 1; other modes record 0.
    h.mission = mode == ReplayMode::Campaign ? b.Mission + 1 : 0;
    h.difficulty = difficulty;
    h.faction = b.Faction;
    h.ufos = b.UfosEnabled;
    h.screenWidth = screenWidth;
    h.screenHeight = screenHeight;
    h.player = b.PlayerName;
    h.map = b.CurrentFile;
    h.seed = seed;
    return h;
}

std::vector<std::uint8_t> startImage(const Battle& b)
{
    BinaryRecord image = BinaryRecord::inMemory();
    writeBattlefield(b, image, BattlefieldVariant::SavedGame);
    return image.bytes();
}

std::vector<std::int64_t> restOfState(const Battle& b)
{
    std::vector<std::int64_t> values;
    // Read only: the visitor is shared with the restore.
    eachRestField(const_cast<Battle&>(b), ToNumber{values});
    return values;
}

void restoreRestOfState(Battle& b, const std::vector<std::int64_t>& values)
{
    FromNumber from{values};
    // Passing from as an lvalue binds the visitor by reference, so its count of taken values is
    // left here for the check below.
    eachRestField(b, from);
    // Leftover values fail too, so the list must match the field order exactly.
    if (from.next != values.size()) throw ReplayError("the replay's state has too many values");
}

BattleRecorder::BattleRecorder(std::ostream& out, ReplayHeader header, const Battle& battle)
    : writer_(out, withImage(std::move(header), battle)), battle_(battle)
{
    writer_.check(0, battleHash(battle_));
}

// Input given before the first tick carries 0.
void BattleRecorder::input(const std::string& line) { writer_.input(ticks_, trimmed(line)); }

void BattleRecorder::ticked()
{
    ticks_ += 1;
    // Counting starts at 1 here, so the first periodic check comes after ReplayCheckEvery ticks;
    // the constructor already checked tick 0.
    if (ticks_ % ReplayCheckEvery == 0) writer_.check(ticks_, battleHash(battle_));
}

void BattleRecorder::finish() { writer_.end(ticks_, battleHash(battle_)); }

}  // namespace zorgant
