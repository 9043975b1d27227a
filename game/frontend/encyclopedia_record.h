#pragma once
// An object record of the encyclopedia, the file "N.enc": three lines in the Cyrillic
// code page, each ended by CR LF — the picture file, the description, the name. The game
// reads it, Лимбус writes it; both go through these two functions.
#include <filesystem>
#include <string>
#include <string_view>

namespace zorgant {

struct EncRecord {
    std::string picture;      // line 1: a picture file, relative to the game folder
    std::string description;  // line 2
    std::string name;         // line 3
    friend bool operator==(const EncRecord&, const EncRecord&) = default;
};

// The viewer pages through records 0..24.
inline constexpr int LastViewedRecord = 24;

// "N.enc" for record N (decimal, no leading zeros).
std::string encFileName(int number);

// The first three lines of the bytes, taken whole (blanks and punctuation included).
// A record of fewer than three lines is short: GameError. A description that was saved
// with a line break in it is thereby split: its second part reads as the name.
EncRecord parseEncRecord(std::string_view bytes);
// The record of a file; a missing, unreadable or short file raises GameError.
EncRecord readEncRecord(const std::filesystem::path& file);

// Writes the three lines into a copy beside the file and renames it into place. A line
// break inside a field would push the name off the third line, where the viewer looks
// for it: every break (CR, LF or CR LF) is written as one blank instead. Raises
// GameError when the file cannot be written.
void writeEncRecord(const std::filesystem::path& file, const EncRecord& record);

// The text of a field as it is stored: its line breaks made blanks.
std::string singleLine(std::string_view text);
// The bytes the writer stores for a record.
std::string encRecordBytes(const EncRecord& record);

}  // namespace zorgant
