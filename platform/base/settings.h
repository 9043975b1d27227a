#pragma once
// The small settings file of the game folder: what the owner of the game may change
// without building it again (the code console's phrases, Лимбус's password). It lies in
// the current directory, like every file of the game: an INI file in UTF-8, with
// comments the owner may write, and quoted values that keep their commas and blanks.
#include <string>
#include <utility>
#include <vector>

namespace zorgant {

inline constexpr const char* SettingsFileName = "settings.ini";

// The value of a key such as "console/armour"; `missing` when the file or the key is
// missing. A value written in quotes keeps its commas and its outer blanks. Raises
// GameError when the file cannot be read (not a regular file, far too large).
std::string readSetting(const std::string& key, const std::string& missing = {});

// Sets the values, each on its own line where the key stood (quoted), and writes the
// file into a copy that then replaces it (a link in its place becomes the file itself).
// Every other line stays as it was. Raises GameError when the file cannot be written.
void writeSettings(const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace zorgant
