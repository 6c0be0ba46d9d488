#include "app/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace qw {
namespace {

constexpr const char* InstalledDesktopEntry = "../share/applications/quiltwork.desktop";

const QString Section = QStringLiteral("Palette");
const QString DisplayKey = QStringLiteral("View/Display");

// Writes what the settings object holds: empty on success, otherwise the message to show.
std::string Written(QSettings& ini, const std::string& path)
{
    ini.sync();
    if (ini.status() != QSettings::NoError)
        return "Unable to write to " + path;
    return {};
}

// The settings file's name, its folder made when missing.
QString ForWriting(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    return file;
}

// Stored levels keep only their low eight bits, so 300 reads as 44 and -1 as 255.
std::uint8_t ReadByte(const QSettings& ini, const char* key, int fallback)
{
    return static_cast<std::uint8_t>(ini.value(Section + '/' + key, fallback).toInt());
}

} // namespace

std::string SettingsFilePath(const std::string& programFolder)
{
    const QString folder = QString::fromStdString(programFolder);
    const QFileInfo info(folder);
    // An installed copy has its desktop entry in the data folder beside its
    // program folder. Even where the user owns that folder (an install into
    // ~/.local), settings do not belong among the programs.
    const bool installed = QFileInfo::exists(QDir(folder).filePath(InstalledDesktopEntry));
    if (info.isDir() && info.isWritable() && !installed)
        return QDir(folder).filePath(SettingsFileName).toStdString();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("AtariQuiltwork/") + SettingsFileName).toStdString();
}

PaletteSettings LoadSettings(const std::string& path)
{
    const QSettings ini(QString::fromStdString(path), QSettings::IniFormat);
    const PaletteSettings defaults;
    PaletteSettings settings;
    settings.Path = ini.value(Section + "/Path", QString()).toString().toStdString();
    settings.BlackLevel = ReadByte(ini, "BlackLevel", defaults.BlackLevel);
    settings.WhiteLevel = ReadByte(ini, "WhiteLevel", defaults.WhiteLevel);
    settings.Saturation = ReadByte(ini, "Saturation", defaults.Saturation);
    settings.ColorShift = ReadByte(ini, "ColorShift", defaults.ColorShift);
    settings.Apply = ini.value(Section + "/Apply", defaults.Apply).toBool();
    return settings;
}

std::string SaveSettings(const std::string& path, const PaletteSettings& settings)
{
    QSettings ini(ForWriting(path), QSettings::IniFormat);
    ini.beginGroup(Section);
    ini.setValue("Path", QString::fromStdString(settings.Path));
    ini.setValue("BlackLevel", settings.BlackLevel);
    ini.setValue("WhiteLevel", settings.WhiteLevel);
    ini.setValue("Saturation", settings.Saturation);
    ini.setValue("ColorShift", settings.ColorShift);
    ini.setValue("Apply", settings.Apply ? 1 : 0);
    ini.endGroup();
    return Written(ini, path);
}

Display LoadDisplay(const std::string& path)
{
    const QSettings ini(QString::fromStdString(path), QSettings::IniFormat);
    return DisplayNamed(ini.value(DisplayKey).toString().toStdString()).value_or(Display::Blend);
}

std::string SaveDisplay(const std::string& path, Display display)
{
    QSettings ini(ForWriting(path), QSettings::IniFormat);
    ini.setValue(DisplayKey, DisplayName(display));
    return Written(ini, path);
}

} // namespace qw
