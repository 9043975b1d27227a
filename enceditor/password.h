#pragma once
// Лимбус's password. It is a setting of the game folder's settings file, kept there only
// as a salted hash (PBKDF2 with SHA-256): neither the program nor its files hold the
// password itself. The owner changes it with "Лимбус --set-password".
#include <QByteArray>

#include <string>

namespace zorgant::limbus {

// The password while the settings hold none of their own.
inline constexpr const char* DefaultPassword = "Кабачок";

// Whether the settings hold a password of their own (whole or damaged).
bool passwordSet();
// Whether the typed text is the password, exactly (case and every character count):
// the default one when none is set. A damaged setting, or a settings file that cannot
// be read, opens nothing.
bool passwordMatches(const std::string& typed);
// Rounds of the hash: enough that guessing is slow, few enough that "ОК" answers at once.
inline constexpr int DefaultRounds = 100000;

// Makes the text the password, with a new random salt. Raises GameError when the
// settings file cannot be written.
void setPassword(const std::string& password, int rounds = DefaultRounds);

// The key PBKDF2 derives with HMAC-SHA-256 (its first block, 32 bytes).
QByteArray derivePbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int rounds);

}  // namespace zorgant::limbus
