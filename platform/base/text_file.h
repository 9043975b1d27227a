#pragma once
// Text files as the game keeps them: the Cyrillic 8-bit code page (windows-1251) and
// lines ended by carriage return and line feed. Inside the program text is UTF-8.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "binary_record.h"

namespace zorgant {

// Characters without a place in the code page become '?'.
std::string toCp1251(std::string_view utf8);
std::string fromCp1251(std::string_view bytes);
// Whether every character has a place in the code page.
bool fitsCp1251(std::string_view utf8);
// One character as UTF-8.
std::string toUtf8(char32_t character);
// How many characters a UTF-8 text holds.
std::size_t characterCount(std::string_view utf8);

// Lines of a text file's bytes, decoded; a line end is CR LF (a bare LF is accepted
// too); a last line without its end still counts.
std::vector<std::string> decodeTextLines(std::string_view bytes);
// Lines of a text file, decoded; a line end is CR LF (a bare LF is accepted too).
// Raises GameError when the file cannot be read, is not a regular file or holds more
// than mostBytes bytes.
std::vector<std::string> readTextLines(const std::filesystem::path& path, std::size_t mostBytes = LargestText);
// Writes the lines, each followed by CR LF, into a copy beside the file and renames it
// into place. Raises GameError.
void writeTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
// Adds lines at the end (creating the file): the whole new text is written beside the
// file and renamed into place, as every write is. Raises GameError.
void appendTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// The game's free-format input of one item: leading blanks dropped, up to the first
// comma or the end of the line. A quoted item runs to its closing quote.
std::string firstInputItem(std::string_view line);

}  // namespace zorgant
