#include "settings.h"

#include <QSettings>
#include <QStringList>

#include "game_error.h"

namespace zorgant {

namespace {

QString settingsPath() { return QString::fromUtf8(SettingsFileName); }

}  // namespace

std::string readSetting(const std::string& key, const std::string& missing)
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    if (!settings.contains(QString::fromStdString(key))) return missing;
    const QVariant value = settings.value(QString::fromStdString(key));
    // An unquoted value with commas comes back as a list: put its commas back.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

void writeSettings(const std::vector<std::pair<std::string, std::string>>& values)
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    for (const auto& [key, value] : values) settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings.sync();
    if (settings.status() != QSettings::NoError) throw GameError(std::string("cannot write ") + SettingsFileName);
}

}  // namespace zorgant
