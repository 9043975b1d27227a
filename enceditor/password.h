#pragma once
// Лимбус's password. It is a setting of the game folder's settings file, kept there only
// as a salted hash (PBKDF2 with SHA-256): neither the program nor its files hold the
// password itself. The owner changes it with "Лимбус --set-password".
#include <string>

namespace zorgant::limbus {

// Whether a password is set at all.
bool passwordSet();
// Whether the typed text is the password, exactly (case and every character count).
// False when no password is set.
bool passwordMatches(const std::string& typed);
// Rounds of the hash: enough that guessing is slow, few enough that "ОК" answers at once.
inline constexpr int DefaultRounds = 100000;

// Makes the text the password, with a new random salt. Raises GameError when the
// settings file cannot be written.
void setPassword(const std::string& password, int rounds = DefaultRounds);

}  // namespace zorgant::limbus
