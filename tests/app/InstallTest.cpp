// The install target as a user runs it, the Debian package made from the
// same build, and what the desktop, man and bash read from them.
#include "app/SettingsFile.h"
#include "cli/CliRun.h"
#include "formats/PictureKinds.h"

#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace qw::test {
namespace {

namespace fs = std::filesystem;

// The files an install puts under its prefix (root): each where the desktop,
// man or bash looks for it, the desktop entry and the XML files valid.
void ExpectInstalledFiles(const std::string& root)
{
    for (const char* path : {"bin/quiltwork", "bin/quiltwork-cli", "share/applications/quiltwork.desktop",
                             "share/mime/packages/quiltwork.xml", "share/icons/hicolor/scalable/apps/quiltwork.svg",
                             "share/bash-completion/completions/quiltwork-cli", "share/man/man1/quiltwork.1.gz",
                             "share/man/man1/quiltwork-cli.1.gz", "share/doc/quiltwork/copyright"})
        EXPECT_TRUE(fs::exists(root + "/" + path)) << path;
    for (const char* page : {"share/man/man1/quiltwork.1.gz", "share/man/man1/quiltwork-cli.1.gz"}) {
        const CliRun text = RunProgram("/bin/gzip", {"-dc", root + "/" + page});
        EXPECT_EQ(text.Out.rfind(".\\\"", 0), 0u) << page << " holds the page, compressed";
    }

    const CliRun entry = RunProgram("/usr/bin/desktop-file-validate", {root + "/share/applications/quiltwork.desktop"});
    EXPECT_EQ(entry.Status, 0);
    EXPECT_EQ(entry.Out + entry.Err, "");
    for (const char* xml : {"share/mime/packages/quiltwork.xml", "share/icons/hicolor/scalable/apps/quiltwork.svg"}) {
        const CliRun lint = RunProgram("/usr/bin/xmllint", {"--noout", root + "/" + xml});
        EXPECT_EQ(lint.Status, 0) << xml << ": " << lint.Err;
    }
}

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

TEST_F(InstalledCopy, ProgramsDesktopFilesPagesAndCompletionLandWhereTheyAreLookedFor)
{
    ExpectInstalledFiles(installed(""));
    EXPECT_EQ(RunProgram(installed("bin/quiltwork-cli"), {"--version"}).Out, "quiltwork-cli " QW_VERSION "\n");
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


// The Debian package of the build: made by cpack into a folder of its own
// and unpacked there, as dpkg would lay it out under /.
struct DebianPackage : testing::Test {
    static void SetUpTestSuite()
    {
        if (!fs::exists(DpkgDeb))
            return;
        folder = new TempFolder;
        const CliRun architecture = RunProgram("/usr/bin/dpkg", {"--print-architecture"});
        package = folder->path("quiltwork_" QW_VERSION "_" + architecture.Out.substr(0, architecture.Out.find('\n')) +
                               ".deb");
        // The programs are built already: cpack stages them with the
        // project's install script (stripped, under /usr, as in the
        // package's own build) instead of building the whole tree first.
        packRun = RunProgram((fs::path(QW_CMAKE_COMMAND).parent_path() / "cpack").string(),
                             {"--config", QW_BUILD_DIR "/CPackConfig.cmake", "-B", folder->path(""), "-D",
                              "CPACK_INSTALL_CMAKE_PROJECTS=", "-D", "CPACK_INSTALL_SCRIPTS=" QW_BUILD_DIR "/cmake_install.cmake",
                              "-D", "CPACK_INSTALL_PREFIX=/usr", "-D", "CMAKE_INSTALL_DO_STRIP=1"});
        unpackRun = RunProgram(DpkgDeb, {"-x", package, folder->path("root")});
    }
    static void TearDownTestSuite() { delete folder; }

    void SetUp() override
    {
        if (!fs::exists(DpkgDeb))
            GTEST_SKIP() << "no " << DpkgDeb << " to unpack the package with";
        ASSERT_EQ(packRun.Status, 0) << packRun.Out << packRun.Err;
        ASSERT_EQ(unpackRun.Status, 0) << unpackRun.Err;
    }

    static std::string field(const std::string& name)
    {
        const std::string value = RunProgram(DpkgDeb, {"--field", package, name}).Out;
        return value.substr(0, value.find('\n'));
    }

    static std::string unpacked(const std::string& path) { return folder->path("root/usr/" + path); }

    static constexpr const char* DpkgDeb = "/usr/bin/dpkg-deb";
    static TempFolder* folder;
    static std::string package;
    static CliRun packRun;
    static CliRun unpackRun;
};
TempFolder* DebianPackage::folder = nullptr;
std::string DebianPackage::package;
CliRun DebianPackage::packRun;
CliRun DebianPackage::unpackRun;

TEST_F(DebianPackage, IsDescribedAsDebianWantsAndHoldsEveryFileInItsPlace)
{
    EXPECT_EQ(field("Package"), "quiltwork");
    EXPECT_EQ(field("Version"), QW_VERSION);
    EXPECT_EQ(field("Section"), "graphics");
    EXPECT_EQ(field("Recommends"), "64tass");
    EXPECT_NE(field("Maintainer").find('<'), std::string::npos);
    // Found by dpkg-shlibdeps from the libraries the programs link.
    for (const char* library : {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libgif7"})
        EXPECT_NE(field("Depends").find(library), std::string::npos) << library << " in " << field("Depends");
    EXPECT_NE(RunProgram(DpkgDeb, {"--field", package, "Description"}).Out.find("\n ."), std::string::npos)
        << "a long description of paragraphs";

    ExpectInstalledFiles(unpacked(""));
}

TEST_F(DebianPackage, ItsProgramsRunFromTheUnpackedTree)
{
    EXPECT_EQ(RunProgram(unpacked("bin/quiltwork-cli"), {"--version"}).Out, "quiltwork-cli " QW_VERSION "\n");
    // The editor answers without a display.
    const CliRun editor =
        RunProgram(unpacked("bin/quiltwork"), {"--version"}, EnvironmentWith({"DISPLAY=", "WAYLAND_DISPLAY="}));
    EXPECT_EQ(editor.Out, "quiltwork " QW_VERSION "\n");

    const std::string mic = folder->write("picture.mic", PatternBytes(7684));
    const CliRun convert = RunProgram(unpacked("bin/quiltwork-cli"), {"convert", mic, "-o", folder->path("copy.mic")});
    EXPECT_EQ(convert.Status, 0) << convert.Err;
    EXPECT_EQ(ReadAll(folder->path("copy.mic")), ReadAll(mic));
}

} // namespace
} // namespace qw::test
