#include "password.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <cstdlib>

#include "../platform/base/settings.h"

namespace zorgant::limbus {

namespace {

const char* const SaltKey = "Limbus/salt";
const char* const HashKey = "Limbus/hash";
const char* const RoundsKey = "Limbus/rounds";

// A damaged file must not make the check run for hours.
constexpr int MostRounds = 10'000'000;
constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;

QByteArray derive(const std::string& password, const QByteArray& salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, QByteArray::fromStdString(password), salt, rounds,
                                              HashBytes);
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

bool passwordSet() { return !readSetting(HashKey).empty() && !readSetting(SaltKey).empty(); }

bool passwordMatches(const std::string& typed)
{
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
