// Any bytes as a map or a saved game, loaded as the file panel loads them and run for a
// few ticks: nothing may come of them but the game's own refusal or its run-time error,
// which the tick turns into the loss of a unit. The bytes are read where the fuzzer
// keeps them, and the battlefield is stored again into an image of its full size.
//
// Besides libFuzzer's own mutations, half of the mutations put a value the game's
// fields care about (a limit of the field's width, a life state, a cell's world
// position, a code one past those the game draws) at the place of a stored field.
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/games/battlefield_file.h"
#include "tests/fuzz/fuzz_battle.h"

namespace {

using zorgant::BattlefieldVariant;

constexpr int Ticks = 3;

// Maps and saved games are told apart by their length, as the files the game writes
// have it (with or without the full mined amounts after the image).
BattlefieldVariant variantOf(std::size_t size)
{
    const std::size_t saved = zorgant::SavedGameFileSize;
    return size == saved || size == saved + zorgant::MinedValuesSize ? BattlefieldVariant::SavedGame : BattlefieldVariant::Map;
}

int spiderRule(int row, int kind) { return zorgant::factionKind(1, row, kind); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static zorgant::fuzz::FuzzBattle battle;
    static zorgant::BinaryRecord stored = zorgant::BinaryRecord::inMemory(
        std::vector<std::uint8_t>(zorgant::SavedGameFileSize + zorgant::MinedValuesSize));
    const BattlefieldVariant variant = variantOf(size);
    battle.reset();
    try {
        zorgant::loadBattlefield(battle.b, zorgant::RecordReader({data, size}), variant, spiderRule);
    } catch (const zorgant::GameError&) {
        return 0;  // refused, as the file panel refuses it
    }
    battle.run(Ticks);
    zorgant::writeBattlefield(battle.b, stored, variant);
    return 0;
}

// The values a stored field is tried with, by width.
namespace {

constexpr std::array<std::int64_t, 24> Values4 = {
    0, 1, -1, 2, 7, 8, 9, 10, 101, 200, 201, 1025, 1999, 2000, 100000, 130000, 149999, 150000,
    100 * 1025, 101 * 1025, -20000, 0x7FFFFFFF, -0x7FFFFFFF - 1, 32000,
};
constexpr std::array<std::int64_t, 16> Values2 = {0, 1, -1, 2, 4, 8, 22, 23, 41, 42, 99, 100, 31999, 32000, 0x7FFF, -0x8000};
constexpr std::array<std::int64_t, 12> Values1 = {0, 1, 2, 4, 5, 6, 7, 8, 25, 26, 27, 255};
constexpr std::array<std::int64_t, 8> Values8 = {0, 10250000, -20500000, 1035250000, 1045500000, 0x7FFFFFFFFFFFFFFF,
                                                 -0x7FFFFFFFFFFFFFFF - 1, 100000000000000};

template <std::size_t N>
std::int64_t pick(const std::array<std::int64_t, N>& values, unsigned random) { return values[random % N]; }

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    if (seed % 2 == 0 || size == 0) return LLVMFuzzerMutate(data, size, maxSize);
    static const std::vector<zorgant::FieldPlace> mapPlaces = zorgant::battlefieldFieldPlaces(BattlefieldVariant::Map);
    static const std::vector<zorgant::FieldPlace> savedPlaces = zorgant::battlefieldFieldPlaces(BattlefieldVariant::SavedGame);
    const std::vector<zorgant::FieldPlace>& places = variantOf(size) == BattlefieldVariant::SavedGame ? savedPlaces : mapPlaces;
    unsigned random = seed / 2;
    const auto next = [&random] {
        random = random * 1103515245u + 12345u;
        return random >> 8;
    };
    // Most places are the map's cells, one byte each: the tables' and counters' wider
    // fields get three tries in four.
    zorgant::FieldPlace place = places[next() % places.size()];
    for (int retry = 0; retry < 8 && place.width == 1 && next() % 4 != 0; ++retry) place = places[next() % places.size()];
    if (place.offset + static_cast<std::size_t>(place.width) > size) return LLVMFuzzerMutate(data, size, maxSize);
    std::int64_t value = 0;
    switch (place.width) {
    case 1: value = pick(Values1, next()); break;
    case 2: value = pick(Values2, next()); break;
    case 4: value = pick(Values4, next()); break;
    default: value = pick(Values8, next()); break;
    }
    for (int i = 0; i < place.width; ++i) data[place.offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
    return size;
}
