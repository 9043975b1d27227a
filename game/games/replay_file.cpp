/*
 * Reads and writes the replay text format described in the header, and hashes a battle's state for
 * its check lines. The writer emits the header fields in the fixed order readHeader demands, then
 * the start image as base64 in lines of at most 76 characters, then the input, check and end
 * lines. Reading goes line by line through LineReader, whose line count lets every ReplayError
 * name the line at fault. Numbers are parsed strictly, so only the forms the writer prints are
 * accepted. StateHash serves both the image's checksum and battleHash, and hashText gives both
 * hash lines the same form.
 */
#include "replay_file.h"

#include <bit>
#include <limits>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <type_traits>

#include "../state/battle.h"

namespace zorgant {

// The version comes from ZORGANT_VERSION, a macro the build has to define; ReplayHeader takes it
// as the default for its game field.
const char* gameVersion() { return ZORGANT_VERSION; }

namespace {

const std::string Magic = "Зоргант replay";
constexpr std::size_t Base64LineLength = 76;
const char* const Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Whole-word mixing of the bytes: fast enough to run every few hundred ticks, and every
// byte changes the result.
class StateHash {
public:
    // Hashes whole 8-byte words copied with memcpy, so the data needs no alignment, but the words
    // are read in the machine's byte order. The leftover 0 to 7 bytes go into one last word seeded
    // with their count. A trailing byte 0x00 gives a tail of 1<<8|0 = 256, while no tail gives 0,
    // so appending zero bytes still changes the result.
    void bytes(const void* data, std::size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            mix(word);
        }
        std::uint64_t tail = size;
        for (std::size_t i = 0; i < size; ++i) tail = tail << 8 | p[i];
        mix(tail);
    }
    template <typename T>
    void raw(const T& value)
    {
        // Only types whose bytes are their value (no padding, no floating values) may be
        // hashed as bytes.
        static_assert(std::has_unique_object_representations_v<T>);
        bytes(&value, sizeof value);
    }
    // Mixes a signed value as its two's-complement 64 bits, one word per call, so -1 and
    // 0xFFFFFFFFFFFFFFFF hash alike.
    void number(long long v) { mix(static_cast<std::uint64_t>(v)); }
    // Scrambles a copy of the running state with xor-shifts and multiplications. h_ itself is
    // untouched, so value() may be read and more data added afterwards.
    std::uint64_t value() const
    {
        std::uint64_t z = h_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    // Each word is xored in, then rotated and multiplied, so the order of the words matters as
    // well as their values.
    void mix(std::uint64_t word) { h_ = std::rotl(h_ ^ word, 29) * 0x9E3779B97F4A7C15ULL; }
    std::uint64_t h_ = 0x5A6F7267616E74ULL;
};

// Hashes the grid's MapSize by MapSize cells as one block starting at cells(), so the cells must
// be contiguous. The assert keeps padded or floating cell types out.
template <typename T>
void hashGrid(StateHash& h, const Grid<T>& grid)
{
    static_assert(std::has_unique_object_representations_v<T>);
    h.bytes(grid.cells(), sizeof(T) * MapSize * MapSize);
}

// All Rows rows are hashed, used or not, from the address of the first, so the table's storage
// must be one contiguous array.
template <typename Row, int Rows>
void hashTable(StateHash& h, const Table<Row, Rows>& table)
{
    static_assert(std::has_unique_object_representations_v<Row>);
    h.bytes(&*table.begin(), sizeof(Row) * Rows);
}

// Standard base64 with '=' padding: each group of up to three bytes becomes four characters, and
// the test k <= n keeps n+1 digits. For the single byte 0x4D the group is 0x4D0000, which gives
// "TQ==". Four bytes give eight characters.
std::string base64(const std::vector<std::uint8_t>& bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) group = group << 8 | (k < n ? bytes[i + k] : 0);
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? Base64Digits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// Accepts only text whose length is a multiple of four. '=' may appear only in the third or fourth
// place of the last group, and nothing but '=' may follow the first one. '\0' is tested apart
// because strchr would match it with the string's terminator. '=' is not in Base64Digits, so a
// stray one fails as a bad character.
std::vector<std::uint8_t> unbase64(const std::string& text)
{
    if (text.size() % 4 != 0) throw ReplayError("the start image is damaged (its length)");
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t group = 0;
        int pad = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const char* digit = c == '\0' ? nullptr : std::strchr(Base64Digits, c);
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
            } else if (!digit || pad > 0) {
                throw ReplayError("the start image is damaged (a character that is not base64)");
            }
            group = group << 6 | static_cast<std::uint32_t>(digit ? digit - Base64Digits : 0);
        }
        // Bytes come out highest first, the order base64 packed them in; each '=' drops one byte,
        // so "TQ==" yields a single byte.
        for (int k = 0; k < 3 - pad; ++k) out.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * k)));
    }
    return out;
}

std::uint64_t bytesHash(const std::vector<std::uint8_t>& bytes)
{
    StateHash h;
    h.bytes(bytes.data(), bytes.size());
    return h.value();
}

// Reads the lines of a replay and says which line is wrong.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in) {}

    // Trailing '\r' is stripped so files with CRLF line ends read the same. number_ counts the
    // lines read, so fail reports the line just read.
    bool next(std::string& line)
    {
        if (!std::getline(in_, line)) return false;
        ++number_;
        while (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }
    std::string line()
    {
        std::string l;
        // At the end of input there is no current line, so the message names the line that was
        // expected next.
        if (!next(l)) throw ReplayError("the replay is truncated: it ends in its header (line " + std::to_string(number_ + 1) + ")");
        return l;
    }
    // The value after "key " on the next line.
    std::string field(const std::string& key)
    {
        const std::string l = line();
        // rfind from position 0 tests that the line starts with the key and one blank. So "map"
        // does not accept "mapx ...", and an empty value still needs its blank.
        if (l.rfind(key + " ", 0) != 0) fail("\"" + key + "\" expected");
        return l.substr(key.size() + 1);
    }
    [[noreturn]] void fail(const std::string& what) const
    {
        throw ReplayError("the replay is damaged at line " + std::to_string(number_) + ": " + what);
    }

private:
    std::istream& in_;
    long long number_ = 0;
};

// stoll alone skips leading blanks, takes a '+' and stops at the first non-digit. The checks after
// it refuse " 5", "+5" and "12x" (used is 2 of 3). A value beyond long long makes stoll throw and
// is reported as "not a number".
long long wholeNumber(LineReader& r, const std::string& text, long long low, long long high)
{
    std::size_t used = 0;
    long long v = 0;
    try {
        v = std::stoll(text, &used);
    } catch (const std::exception&) {
        r.fail("not a number: " + text);
    }
    if (used != text.size() || text.empty() || !(text[0] == '-' || std::isdigit(static_cast<unsigned char>(text[0])))) r.fail("not a number: " + text);
    if (v < low || v > high) r.fail("out of range: " + text);
    return v;
}

std::uint64_t hashNumber(LineReader& r, const std::string& text)
{
    // Exactly sixteen lowercase hex digits, as hashText writes them. Sixteen hex digits always fit
    // in 64 bits, so stoull cannot throw here.
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos) r.fail("not a hash: " + text);
    return std::stoull(text, nullptr, 16);
}

std::uint64_t unsignedNumber(LineReader& r, const std::string& text)
{
    // Digits only, at most 20 of them. A 20-digit value above 18446744073709551615 makes stoull
    // throw, which is reported as out of range.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) r.fail("not a number: " + text);
    try {
        return std::stoull(text);
    } catch (const std::exception&) {
        r.fail("out of range: " + text);
    }
}

// "TICK REST" split at the first blank.
std::pair<std::string, std::string> firstWord(const std::string& line)
{
    // "check 500 00ab" splits into "check" and "500 00ab". With no blank the rest is empty, which
    // the callers treat as a missing value.
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) return {line, ""};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

// Fields must come in exactly the writer's order; any other order fails with "... expected" on the
// first line that is out of place.
ReplayHeader readHeader(LineReader& r)
{
    const std::string magic = r.line();
    if (magic.rfind(Magic + " ", 0) != 0) r.fail("not a replay");
    const long long format = wholeNumber(r, magic.substr(Magic.size() + 1), 0, 1000000);
    // Only the one format this build knows is read; no other is converted.
    if (format != ReplayFormat) {
        throw ReplayError("the replay's format " + std::to_string(format) + " is not the one this game reads (" + std::to_string(ReplayFormat) + ")");
    }
    ReplayHeader h;
    h.game = r.field("game");
    const std::string mode = r.field("mode");
    if (mode != "single" && mode != "campaign") r.fail("mode is single or campaign: " + mode);
    h.mode = mode == "single" ? ReplayMode::Single : ReplayMode::Campaign;
    h.mission = static_cast<int>(wholeNumber(r, r.field("mission"), 0, 6));
    h.difficulty = static_cast<int>(wholeNumber(r, r.field("difficulty"), 0, 2));
    h.faction = static_cast<int>(wholeNumber(r, r.field("faction"), 0, 1));
    h.ufos = static_cast<int>(wholeNumber(r, r.field("ufos"), 0, 1));
    // A missing height leaves an empty string, which wholeNumber refuses.
    const auto [width, height] = firstWord(r.field("screen"));
    h.screenWidth = static_cast<int>(wholeNumber(r, width, 320, 8192));
    h.screenHeight = static_cast<int>(wholeNumber(r, height, 240, 8192));
    h.player = r.field("player");
    h.map = r.field("map");
    const auto [bits, clock] = firstWord(r.field("seed"));
    h.seed = {unsignedNumber(r, bits), unsignedNumber(r, clock)};
    std::istringstream state(r.field("state"));
    std::string word;
    if (!(state >> word)) r.fail("the state has no count");
    // The count is at most 100000, and exactly that many whole 64-bit values must follow it on the
    // line.
    const long long count = wholeNumber(r, word, 0, 100000);
    for (long long i = 0; i < count; ++i) {
        if (!(state >> word)) r.fail("the state is shorter than its count");
        h.state.push_back(wholeNumber(r, word, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()));
    }
    if (state >> word) r.fail("the state is longer than its count");
    const auto [size, hash] = firstWord(r.field("image"));
    // The image is 1 to 2^24 bytes. Its base64 takes (length+2)/3*4 characters, so 100 bytes need
    // 136, read as lines of 76 and 60. Lines are gathered until there are at least that many
    // characters. Any extra characters fail either in unbase64 or in the size test below.
    const long long length = wholeNumber(r, size, 1, 1 << 24);
    const std::uint64_t imageHash = hashNumber(r, hash);
    std::string text;
    const std::size_t encoded = static_cast<std::size_t>((length + 2) / 3 * 4);
    while (text.size() < encoded) {
        const std::string l = r.line();
        if (l.size() > Base64LineLength) r.fail("a line of the start image is too long");
        text += l;
    }
    h.image = unbase64(text);
    if (h.image.size() != static_cast<std::size_t>(length) || bytesHash(h.image) != imageHash) {
        throw ReplayError("the start image is damaged: its bytes do not match its hash");
    }
    return h;
}

}  // namespace

// Body lines are inputs "TICK LINE", "check TICK HASH" or "end TICK HASH". Ticks of all three
// kinds share one order: each may equal the one before but not fall below it, and all lie in
// 0..2^53. The end line is also kept as the last check and must be the file's last line. Running
// out of input without it throws as truncated.
Replay readReplay(std::istream& in)
{
    LineReader r(in);
    Replay replay;
    replay.header = readHeader(r);
    long long last = 0;
    const auto tickOf = [&](const std::string& text) {
        const long long tick = wholeNumber(r, text, 0, 1LL << 53);
        if (tick < last) r.fail("a tick before the one above it");
        last = tick;
        return tick;
    };
    std::string line;
    while (r.next(line)) {
        const auto [first, rest] = firstWord(line);
        if (first == "check" || first == "end") {
            const auto [tick, hash] = firstWord(rest);
            replay.checks.push_back({tickOf(tick), hashNumber(r, hash)});
            if (first == "check") continue;
            if (r.next(line)) r.fail("lines after the end");
            return replay;
        }
        // An empty line splits into two empty words and is refused here, as is a tick with no
        // script after it.
        if (rest.empty()) r.fail("an input without a script line");
        replay.inputs.push_back({tickOf(first), rest});
    }
    throw ReplayError("the replay is truncated: it has no end line");
}

Replay readReplayFile(const std::string& path)
{
    // Binary mode keeps any '\r', which LineReader strips itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ReplayError("cannot read the replay " + path);
    return readReplay(in);
}

// Writes the fields in the order readHeader reads them. The image is split into lines of
// Base64LineLength characters, the longest the reader accepts.
ReplayWriter::ReplayWriter(std::ostream& out, const ReplayHeader& h) : out_(out)
{
    out_ << Magic << " " << ReplayFormat << "\n"
         << "game " << h.game << "\n"
         << "mode " << (h.mode == ReplayMode::Single ? "single" : "campaign") << "\n"
         << "mission " << h.mission << "\n"
         << "difficulty " << h.difficulty << "\n"
         << "faction " << h.faction << "\n"
         << "ufos " << h.ufos << "\n"
         << "screen " << h.screenWidth << " " << h.screenHeight << "\n"
         << "player " << h.player << "\n"
         << "map " << h.map << "\n"
         << "seed " << h.seed.bits << " " << h.seed.clock << "\n"
         << "state " << h.state.size();
    for (const std::int64_t v : h.state) out_ << " " << v;
    out_ << "\n"
         << "image " << h.image.size() << " " << hashText(bytesHash(h.image)) << "\n";
    const std::string text = base64(h.image);
    for (std::size_t i = 0; i < text.size(); i += Base64LineLength) out_ << text.substr(i, Base64LineLength) << "\n";
    out_ << std::flush;
}

// Each line is flushed at once, so a battle that stops midway leaves every line it has already
// given.
void ReplayWriter::input(long long tick, const std::string& line) { out_ << tick << " " << line << "\n" << std::flush; }

void ReplayWriter::check(long long tick, std::uint64_t hash) { out_ << "check " << tick << " " << hashText(hash) << "\n" << std::flush; }

void ReplayWriter::end(long long tick, std::uint64_t hash) { out_ << "end " << tick << " " << hashText(hash) << "\n" << std::flush; }

// Every check but the last is written as a check line, just before the first input whose tick is
// not below it, so at a shared tick the check comes first. The last check becomes the end line;
// with no checks, no end line is written.
void writeReplay(std::ostream& out, const Replay& replay)
{
    ReplayWriter writer(out, replay.header);
    std::size_t check = 0;
    const std::size_t checks = replay.checks.empty() ? 0 : replay.checks.size() - 1;
    const auto checksUntil = [&](long long tick) {
        for (; check < checks && replay.checks[check].tick <= tick; ++check) writer.check(replay.checks[check].tick, replay.checks[check].hash);
    };
    for (const ReplayInput& in : replay.inputs) {
        checksUntil(in.tick);
        writer.input(in.tick, in.line);
    }
    // Writes the checks that follow the last input, up to the end's tick.
    checksUntil(replay.checks.empty() ? 0 : replay.checks.back().tick);
    if (!replay.checks.empty()) writer.end(replay.checks.back().tick, replay.checks.back().hash);
}

// Zero-padded to sixteen lowercase hex digits, the form hashNumber accepts: 255 becomes
// 00000000000000ff.
std::string hashText(std::uint64_t hash)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Hashes in a fixed order: the grids, then the tables, counters, missiles and sparks, then the
// single fields. The order is part of the result, so moving any step changes every hash and
// existing replays' checks stop matching.
std::uint64_t battleHash(const Battle& b)
{
    StateHash h;
    for (const auto* grid : {&b.TerrainGrid, &b.BlockGrid, &b.SolidGrid, &b.FogGrid, &b.GroundItemGrid[0], &b.GroundItemGrid[1]}) hashGrid(h, *grid);
    hashGrid(h, b.MinedGrid);
    hashTable(h, b.UnitTable);
    hashTable(h, b.UnitGear);
    hashTable(h, b.BuildingTable);
    hashTable(h, b.WeaponTable);
    hashTable(h, b.PriceTable);
    hashTable(h, b.ReloadTime);
    hashTable(h, b.StepCount);
    hashTable(h, b.DirHold);
    h.raw(b.counters);
    // Floating values by their bits: the same bits are the same value to the rules.
    for (const MissileRow& m : b.MissileTable) {
        for (const float v : {m.ClimbX, m.ClimbY, m.AimX, m.AimY, m.FallY, m.ClimbReference}) h.number(std::bit_cast<std::uint32_t>(v));
    }
    for (const SparkRow& s : b.Sparks) {
        // Spark X and Y are hashed as 64-bit patterns and the missile fields as 32-bit ones;
        // bit_cast refuses to compile if a size differs.
        h.number(static_cast<long long>(std::bit_cast<std::uint64_t>(s.X)));
        h.number(static_cast<long long>(std::bit_cast<std::uint64_t>(s.Y)));
        h.number(s.Frame);
        h.number(s.Kind);
    }
    // Each field is converted to long long and mixed as one word; ViewX and ViewY go in through
    // raw().
    for (const long long v : std::initializer_list<long long>{
             b.TickCount, b.CycleTick, b.Mission, b.LevelPassed, b.PlayerZOAlive, b.EnemyZOAlive, b.EnemyUnitsAlive,
             b.EnemyWorkersAlive, b.AimCellX, b.AimCellY, b.PatrolOrdinal, b.PatrolPoint[0], b.PatrolPoint[1],
             b.EnemyBuildStage, b.EnemyProdTurn, b.PlaceCode, b.SelCount, b.MissileAiming, b.UfosEnabled, b.Faction,
             b.ViewX.raw(), b.ViewY.raw()}) {
        h.number(v);
    }
    return h.value();
}

}  // namespace zorgant
