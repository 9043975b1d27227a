#pragma once
// The launch and settings record "file.bin" (17 bytes) and the player's name
// "name.txt": how the main menu hands a launch over to the battle screen.
#include <cstdint>
#include <filesystem>
#include <string>

namespace zorgant {

struct LaunchRecord {
    std::uint8_t Mode = 0;  // 1 editor, 2 new campaign, 3 single game
    std::int16_t TickInterval = 0;
    std::int16_t Faction = 0;
    std::int16_t SoundOff = 0;
    std::int16_t MusicVolume = 0;
    std::int16_t EffectsVolume = 0;
    std::uint8_t SoundAbsorption = 0;
    std::uint8_t CentredWindows = 0;
    std::uint8_t UfosEnabled = 0;
    // 1: the player's conveniences above the rules (the assistant of orders, alerts, the
    // screen's hints) are off and the battle is exactly the game's own. Byte 18, past the
    // record's historical 17 bytes, written only while it is on (a 17-byte record reads as off).
    std::uint8_t ClassicControls = 0;
    friend bool operator==(const LaunchRecord&, const LaunchRecord&) = default;
};

enum LaunchMode : std::uint8_t { ModeEditor = 1, ModeCampaign = 2, ModeSingleGame = 3 };

inline const std::filesystem::path LaunchRecordFile = "file.bin";
inline const std::filesystem::path PlayerNameFile = "name.txt";

// Reads every field at its byte position; a missing file is created empty and a short
// one reads as zeros. Raises GameError when the file can be neither read nor created
// (a folder of that name, no permission).
LaunchRecord readLaunchRecord(const std::filesystem::path& file = LaunchRecordFile);
// Writes every field at its position; the gaps (bytes 2, 14, 16) keep what they held.
// Byte 18 is there only while classic controls are on.
void writeLaunchRecord(const LaunchRecord& record, const std::filesystem::path& file = LaunchRecordFile);

// Every value brought into its setting's range (a damaged or foreign file may hold
// anything): what the battle screen makes of the record the menu has just written.
LaunchRecord withinRanges(LaunchRecord record);
// What the menu makes of a record it reads: a stored 0 takes the default of its field,
// and then every value is brought into its range.
LaunchRecord withMenuDefaults(LaunchRecord record);

// name.txt: one line, the name in the Cyrillic code page followed by CR LF.
void writePlayerName(const std::string& name, const std::filesystem::path& file = PlayerNameFile);
// The first free-format item of the file (up to the first comma, leading blanks
// dropped); empty when the file is missing or empty.
std::string readPlayerName(const std::filesystem::path& file = PlayerNameFile);
// Creates the file empty when it is missing, as opening it for appending does.
void touchPlayerName(const std::filesystem::path& file = PlayerNameFile);

}  // namespace zorgant
