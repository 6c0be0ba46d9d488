#include "app/SettingsFile.h"

#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <string>

namespace qw::test {
namespace {

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(SettingsFile, MissingFileGivesDefaultsAndSavingWritesAllSixKeys)
{
    TempFolder folder;
    const std::string path = folder.path("qwk.ini");
    const PaletteSettings settings = LoadSettings(path);
    EXPECT_EQ(settings.Path, "");
    EXPECT_EQ(settings.BlackLevel, 0);
    EXPECT_EQ(settings.WhiteLevel, 240);
    EXPECT_EQ(settings.Saturation, 100);
    EXPECT_EQ(settings.ColorShift, 30);
    EXPECT_FALSE(settings.Apply);

    ASSERT_EQ(SaveSettings(path, settings), "");
    const std::string text = Text(ReadAll(path));
    EXPECT_EQ(text.rfind("[Palette]\n", 0), 0u) << text;
    for (const char* line : {"\nPath=\n", "\nBlackLevel=0\n", "\nWhiteLevel=240\n", "\nSaturation=100\n",
                             "\nColorShift=30\n", "\nApply=0\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " missing from " << text;
}

TEST(SettingsFile, ValuesKeepTheirLowEightBits)
{
    TempFolder folder;
    const std::string text = "[Palette]\nBlackLevel=300\nSaturation=-1\nApply=1\n";
    const std::string path = folder.write("qwk.ini", Bytes(text.begin(), text.end()));
    const PaletteSettings settings = LoadSettings(path);
    EXPECT_EQ(settings.BlackLevel, 44);
    EXPECT_EQ(settings.Saturation, 255);
    EXPECT_EQ(settings.WhiteLevel, 240);
    EXPECT_TRUE(settings.Apply);
}

TEST(SettingsFile, RoundTripKeepsOtherSectionsAndOddPaths)
{
    TempFolder folder;
    std::string text = "[Other]\nkey=value\n";
    const std::string path = folder.write("qwk.ini", Bytes(text.begin(), text.end()));
    PaletteSettings settings;
    settings.Path = "/home/user/My Palettes/real;colours=1.act";
    settings.BlackLevel = 16;
    settings.Apply = true;
    ASSERT_EQ(SaveSettings(path, settings), "");
    const PaletteSettings back = LoadSettings(path);
    EXPECT_EQ(back.Path, settings.Path);
    EXPECT_EQ(back.BlackLevel, 16);
    EXPECT_TRUE(back.Apply);
    EXPECT_NE(Text(ReadAll(path)).find("key=value"), std::string::npos);
}

TEST(SettingsFile, AFailedWriteIsReported)
{
    TempFolder folder;
    const std::string blocker = folder.write("file", Bytes{1});
    const std::string path = blocker + "/qwk.ini"; // a folder that cannot exist
    EXPECT_EQ(SaveSettings(path, PaletteSettings{}), "Unable to write to " + path);
}

TEST(SettingsFile, TheDisplayIsKeptBesideThePaletteAndAnythingElseReadsAsTheBlend)
{
    TempFolder folder;
    const std::string path = folder.path("qwk.ini");
    EXPECT_EQ(LoadDisplay(path), Display::Blend) << "no file";
    PaletteSettings palette;
    palette.BlackLevel = 16;
    ASSERT_EQ(SaveSettings(path, palette), "");
    for (const Display display : {Display::Machine, Display::Pal, Display::Blend}) {
        ASSERT_EQ(SaveDisplay(path, display), "");
        EXPECT_EQ(LoadDisplay(path), display);
    }
    EXPECT_EQ(LoadSettings(path).BlackLevel, 16);

    const std::string text = "[View]\nDisplay=television\n";
    EXPECT_EQ(LoadDisplay(folder.write("other.ini", Bytes(text.begin(), text.end()))), Display::Blend);
    const std::string blocked = folder.write("file", Bytes{1}) + "/qwk.ini";
    EXPECT_EQ(SaveDisplay(blocked, Display::Pal), "Unable to write to " + blocked);
}

TEST(SettingsFile, LivesInTheProgramFolderWhenItCanBeWritten)
{
    TempFolder folder;
    const std::string programFolder = folder.path("");
    EXPECT_EQ(SettingsFilePath(programFolder), folder.path("qwk.ini"));
    const std::string elsewhere = SettingsFilePath(folder.path("no-such-folder"));
    EXPECT_NE(elsewhere.find("AtariQuiltwork/qwk.ini"), std::string::npos);
}

} // namespace
} // namespace qw::test
