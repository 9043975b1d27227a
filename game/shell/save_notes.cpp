/*
 * Builds the note shown beside a saved game. It takes the file's last write time in local form and
 * adds "миссия N" or "одиночная игра" when the contents parse as a saved battlefield. A file whose
 * contents cannot be read as one gets only its time.
 */
#include "save_notes.h"

#include <chrono>
#include <ctime>
#include <memory>

#include "../../platform/base/binary_record.h"
#include "../../platform/base/game_error.h"
#include "../games/battlefield_file.h"

namespace zorgant {

namespace {

std::string localTime(std::filesystem::file_time_type when)
{
    // Only system_clock converts to time_t, so the file clock's time is brought onto the system
    // clock first.
    const auto system = std::chrono::file_clock::to_sys(when);
    const std::time_t t = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
    return text;
}

std::string whatItIs(const std::filesystem::path& file)
{
    try {
        const BinaryRecord image = BinaryRecord::openExisting(file);
        // A file shorter than a saved battlefield is no saved game: the empty result makes
        // saveNote show only the time.
        if (image.size() < battlefieldSize(BattlefieldVariant::SavedGame)) return {};
        auto battle = std::make_unique<Battle>();
        readBattlefield(*battle, image, BattlefieldVariant::SavedGame);
        // Missions count from zero, so a stored Mission of 2 reads "миссия 3"; any value above 5
        // counts as a single game.
        if (battle->Mission <= 5) return "миссия " + std::to_string(battle->Mission + 1);
        return "одиночная игра";
    } catch (const GameError&) {
        return {};
    }
}

}  // namespace

std::string saveNote(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto when = std::filesystem::last_write_time(file, ec);
    // A file whose time cannot be read gets no note at all.
    if (ec) return {};
    const std::string what = whatItIs(file);
    return what.empty() ? localTime(when) : localTime(when) + ", " + what;
}

}  // namespace zorgant
