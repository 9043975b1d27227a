#include "password.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <cstdlib>

#include "../platform/base/game_error.h"
#include "../platform/base/settings.h"

namespace zorgant::limbus {

namespace {

const char* const SaltKey = "Limbus/salt";
const char* const HashKey = "Limbus/hash";
const char* const RoundsKey = "Limbus/rounds";

// A check must answer "ОК" at once: twice the rounds the program sets itself take well
// under a second; more is a damaged (or hostile) setting and opens nothing.
constexpr int MostRounds = 2 * DefaultRounds;
constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;

}  // namespace

// PBKDF2 with HMAC-SHA-256; the hash is one block long, so the first block is the key.
QByteArray derivePbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int rounds)
{
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, password);
    hmac.addData(salt);
    hmac.addData("\0\0\0\1", 4);  // the block number, 1
    QByteArray u = hmac.result();
    QByteArray key = u;
    for (int round = 1; round < rounds; ++round) {
        hmac.reset();
        hmac.addData(u);
        u = hmac.result();
        for (qsizetype i = 0; i < key.size(); ++i) key[i] = static_cast<char>(key[i] ^ u[i]);
    }
    return key;
}

namespace {

QByteArray derive(const std::string& password, const QByteArray& salt, int rounds)
{
    return derivePbkdf2Sha256(QByteArray::fromStdString(password), salt, rounds).left(HashBytes);
}

// Compares every byte whatever the first difference, so the time taken tells nothing.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

bool passwordSet() { return !readSetting(HashKey).empty() || !readSetting(SaltKey).empty() || !readSetting(RoundsKey).empty(); }

bool passwordMatches(const std::string& typed)
{
    try {
        if (!passwordSet()) return typed == DefaultPassword;
    } catch (const GameError&) {
        return false;  // a settings file that cannot be read opens nothing
    }
    const QByteArray salt = QByteArray::fromHex(QByteArray::fromStdString(readSetting(SaltKey)));
    const QByteArray hash = QByteArray::fromHex(QByteArray::fromStdString(readSetting(HashKey)));
    const int rounds = std::atoi(readSetting(RoundsKey).c_str());
    if (salt.isEmpty() || hash.size() != HashBytes || rounds < 1 || rounds > MostRounds) return false;
    return sameBytes(derive(typed, salt, rounds), hash);
}

void setPassword(const std::string& password, int rounds)
{
    QByteArray salt(SaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    writeSettings({{SaltKey, salt.toHex().toStdString()},
                   {HashKey, derive(password, salt, rounds).toHex().toStdString()},
                   {RoundsKey, std::to_string(rounds)}});
}

}  // namespace zorgant::limbus
