// The install target as a user runs it, and what the desktop reads from it.
#include "app/SettingsFile.h"
#include "cli/CliRun.h"
#include "formats/PictureKinds.h"

#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace qw::test {
namespace {

struct InstalledCopy : testing::Test {
    static void SetUpTestSuite()
    {
        prefix = new TempFolder;
        installRun = RunProgram(QW_CMAKE_COMMAND, {"--install", QW_BUILD_DIR, "--prefix", prefix->path("")});
    }
    static void TearDownTestSuite() { delete prefix; }

    void SetUp() override { ASSERT_EQ(installRun.Status, 0) << installRun.Out << installRun.Err; }

    static std::string installed(const std::string& path) { return prefix->path(path); }

    static TempFolder* prefix;
    static CliRun installRun;
};
TempFolder* InstalledCopy::prefix = nullptr;
CliRun InstalledCopy::installRun;

TEST_F(InstalledCopy, ProgramsDesktopEntryTypesAndIconLandWhereTheDesktopLooks)
{
    for (const char* path : {"bin/quiltwork", "bin/quiltwork-cli", "share/applications/quiltwork.desktop",
                             "share/mime/packages/quiltwork.xml", "share/icons/hicolor/scalable/apps/quiltwork.svg"})
        EXPECT_TRUE(std::filesystem::exists(installed(path))) << path;
    EXPECT_EQ(RunProgram(installed("bin/quiltwork-cli"), {"--version"}).Out, "quiltwork-cli " QW_VERSION "\n");

    const CliRun entry = RunProgram("/usr/bin/desktop-file-validate", {installed("share/applications/quiltwork.desktop")});
    EXPECT_EQ(entry.Status, 0);
    EXPECT_EQ(entry.Out + entry.Err, "");
    for (const char* xml : {"share/mime/packages/quiltwork.xml", "share/icons/hicolor/scalable/apps/quiltwork.svg"}) {
        const CliRun lint = RunProgram("/usr/bin/xmllint", {"--noout", installed(xml)});
        EXPECT_EQ(lint.Status, 0) << xml << ": " << lint.Err;
    }
}

TEST_F(InstalledCopy, EveryAtariExtensionIsAPictureTypeOfTheFamily)
{
    const CliRun update = RunProgram("/usr/bin/update-mime-database", {installed("share/mime")});
    ASSERT_EQ(update.Status, 0) << update.Err;
    const Bytes globs = ReadAll(installed("share/mime/globs2"));
    const std::string text(globs.begin(), globs.end());
    for (const PictureKind& kind : Kinds())
        for (const FileExtension& extension : kind.Extensions) {
            const std::string pattern = ":*" + QString(extension.Name).toLower().toStdString() + "\n";
            const std::size_t at = text.find(pattern);
            ASSERT_NE(at, std::string::npos) << pattern;
            const std::size_t lineStart = text.rfind('\n', at) + 1;
            EXPECT_NE(text.substr(lineStart, at - lineStart).find(":image/x-atari-"), std::string::npos)
                << text.substr(lineStart, at - lineStart);
        }
}

TEST_F(InstalledCopy, KeepsItsSettingsInTheUsersConfigurationFolder)
{
    // The install is the user's own (the folder is writable), yet the
    // settings must not land among the programs.
    const TempFolder config;
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path("")));
    const std::string path = SettingsFilePath(installed("bin"));
    qputenv("XDG_CONFIG_HOME", previous);
    EXPECT_EQ(QDir::cleanPath(QString::fromStdString(path)).toStdString(),
              QDir::cleanPath(QString::fromStdString(config.path("AtariQuiltwork/qwk.ini"))).toStdString());
}

} // namespace
} // namespace qw::test
