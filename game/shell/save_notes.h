#pragma once
// What the list of saved games says beside a save's name: when it was saved (the file's
// time) and what it is (the campaign's mission or a single game, from its contents). The
// list of saves' names keeps its own format; nothing is written anywhere.
#include <filesystem>
#include <string>

namespace zorgant {

// "17.12.2026 13:15, миссия 3" or "…, одиночная игра"; only the time for a file that is
// no saved game; empty for one that cannot be read at all.
std::string saveNote(const std::filesystem::path& file);

}  // namespace zorgant
