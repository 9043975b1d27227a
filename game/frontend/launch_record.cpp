/*
 * Reads and writes the launch record field by field at fixed byte positions, and keeps the
 * player's name file. It also brings the record's values into range for the menu or the battle.
 * withMenuDefaults ends by calling withinRanges. writeLaunchRecord sizes the file before it puts
 * each field.
 */
#include "launch_record.h"

#include <algorithm>

#include "../../platform/base/binary_record.h"
#include "../../platform/base/game_error.h"
#include "../../platform/base/text_file.h"

namespace zorgant {

namespace {

// Byte positions of the fields (1-based).
enum LaunchField : std::size_t {
    // Two-byte fields take two positions each, so bytes 3–4 hold the tick interval and bytes 5–6
    // the faction.
    AtMode = 1,
    AtTickInterval = 3,
    AtFaction = 5,
    AtSoundOff = 7,
    AtMusicVolume = 9,
    AtEffectsVolume = 11,
    AtSoundAbsorption = 13,
    AtCentredWindows = 15,
    AtUfosEnabled = 17,
    AtClassicControls = 18,
};
// The record ends with its last field.
constexpr std::size_t LaunchRecordSize = AtUfosEnabled;

// The value is widened to int before clamping, and int holds every uint8_t and int16_t value. For
// example, an EffectsVolume of -4000 becomes -3000 and a SoundAbsorption of 200 becomes 100.
template <typename T>
T clampTo(T value, int low, int high)
{
    return static_cast<T>(std::clamp<int>(value, low, high));
}

}  // namespace

LaunchRecord readLaunchRecord(const std::filesystem::path& file)
{
    createFileIfMissing(file);
    const BinaryRecord image = BinaryRecord::open(file, LargestRecord);
    LaunchRecord r;
    r.Mode = image.byteAt(AtMode);
    r.TickInterval = image.int16At(AtTickInterval);
    r.Faction = image.int16At(AtFaction);
    r.SoundOff = image.int16At(AtSoundOff);
    r.MusicVolume = image.int16At(AtMusicVolume);
    r.EffectsVolume = image.int16At(AtEffectsVolume);
    r.SoundAbsorption = image.byteAt(AtSoundAbsorption);
    r.CentredWindows = image.byteAt(AtCentredWindows);
    r.UfosEnabled = image.byteAt(AtUfosEnabled);
    r.ClassicControls = image.byteAt(AtClassicControls);
    return r;
}

void writeLaunchRecord(const LaunchRecord& r, const std::filesystem::path& file)
{
    BinaryRecord image = BinaryRecord::open(file, LargestRecord);
    // The record's own bytes and nothing past them: byte 18 only while classic controls
    // are on (a record without it reads as off).
    image.truncate(r.ClassicControls != 0 ? AtClassicControls : LaunchRecordSize);
    image.putByte(AtMode, r.Mode);
    image.putInt16(AtTickInterval, r.TickInterval);
    image.putInt16(AtFaction, r.Faction);
    image.putInt16(AtSoundOff, r.SoundOff);
    image.putInt16(AtMusicVolume, r.MusicVolume);
    image.putInt16(AtEffectsVolume, r.EffectsVolume);
    image.putByte(AtSoundAbsorption, r.SoundAbsorption);
    image.putByte(AtCentredWindows, r.CentredWindows);
    image.putByte(AtUfosEnabled, r.UfosEnabled);
    if (r.ClassicControls != 0) image.putByte(AtClassicControls, r.ClassicControls);
    image.save();
}

LaunchRecord withMenuDefaults(LaunchRecord r)
{
    // 0 is also the loudest volume the range allows, so a stored volume of 0 comes back as -600.
    if (r.MusicVolume == 0) r.MusicVolume = -600;
    if (r.EffectsVolume == 0) r.EffectsVolume = -600;
    if (r.SoundAbsorption == 0) r.SoundAbsorption = 30;
    // A TickInterval of 0 would otherwise be clamped to 1; here it becomes 50.
    if (r.TickInterval == 0) r.TickInterval = 50;
    return withinRanges(r);
}

LaunchRecord withinRanges(LaunchRecord r)
{
    r.TickInterval = clampTo(r.TickInterval, 1, 5000);
    r.Faction = clampTo(r.Faction, 0, 1);
    r.SoundOff = clampTo(r.SoundOff, 0, 1);
    r.MusicVolume = clampTo(r.MusicVolume, -3000, 0);
    r.EffectsVolume = clampTo(r.EffectsVolume, -3000, 0);
    r.SoundAbsorption = clampTo(r.SoundAbsorption, 0, 100);
    r.CentredWindows = clampTo(r.CentredWindows, 0, 1);
    r.UfosEnabled = clampTo(r.UfosEnabled, 0, 1);
    r.ClassicControls = clampTo(r.ClassicControls, 0, 1);
    return r;
}

void writePlayerName(const std::string& name, const std::filesystem::path& file)
{
    writeTextLines(file, {name});
}

std::string readPlayerName(const std::filesystem::path& file)
{
    std::error_code ec;
    // The error_code form does not throw, so any error while checking counts as a missing file.
    if (!std::filesystem::exists(file, ec)) return {};
    const std::vector<std::string> lines = readTextLines(file, LargestRecord);
    return lines.empty() ? std::string{} : firstInputItem(lines.front());
}

void touchPlayerName(const std::filesystem::path& file) { createFileIfMissing(file); }

}  // namespace zorgant
