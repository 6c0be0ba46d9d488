// The effect command of the command-line tool, run as a separate process.
#include "cli/CliRun.h"
#include "support/MicFiles.h"
#include "support/TestPicture.h"

#include "effects/Distortions.h"
#include "effects/EffectPipeline.h"
#include "effects/Generators.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace qw::test {
namespace {

// The picture the editor shows after the effect, with nothing selected or
// with a rectangle (bitmap pixels) selected.
Bytes EditedValues(const std::string& path, const EffectSpec& effect, EffectParams params,
                   std::optional<QRect> area = std::nullopt)
{
    TestPicture picture = TestPicture::Open(path);
    Selection selection;
    if (area)
        selection = Selection{*area, true, std::nullopt};
    Canvas canvas = picture.canvas();
    ApplyEffect(canvas, effect, params, selection);
    return picture.values();
}

Bytes ValuesOf(const std::string& path) { return TestPicture::Open(path).values(); }

class CliEffectTest : public testing::Test {
protected:
    TempFolder folder;
    const std::string mic = folder.write("picture.mic", MicFile(5));
    const std::string out = folder.path("out.mic");
};

// Every effect with its defaults gives the picture the editor gives, on a
// MIC picture and on one of sixteen grey levels. On the grey picture it must
// change something, so that a command which leaves the picture alone cannot
// pass (Sharpen keeps a four-colour MIC picture as it is). Rotate Angle's
// default, 0 degrees, turns nothing, so it turns by 45 degrees here.
TEST_F(CliEffectTest, EveryEffectPaintsWhatTheEditorPaints)
{
    // A GR9 file: 7680 screen bytes of sixteen grey levels, then four registers.
    const std::string grey = folder.write("picture.gr9", PatternBytes(7684, 5));
    const std::string greyOut = folder.path("out.gr9");
    for (const EffectSpec& effect : Effects()) {
        SCOPED_TRACE(effect.cliName());
        EffectParams params = effect.defaults();
        params.Seed = 9;
        std::string name = effect.cliName();
        if (&effect == FindEffectNamed("rotate-angle")) {
            params.set(RotationAngle, 45);
            name += ":45";
        }
        const CliRun run = RunCli({"effect", name, mic, "-o", out, "--seed", "9"});
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(ValuesOf(out), EditedValues(mic, effect, params));

        const CliRun greyRun = RunCli({"effect", name, grey, "-o", greyOut, "--seed", "9"});
        ASSERT_EQ(greyRun.Status, 0) << greyRun.Err;
        const Bytes edited = EditedValues(grey, effect, params);
        EXPECT_NE(edited, ValuesOf(grey)) << "the effect changes the grey picture";
        EXPECT_EQ(ValuesOf(greyOut), edited);
    }
}

// Parameters left out keep their defaults; --rect X,Y,W,H is in picture
// columns and rows, the selection's area twice as wide in bitmap pixels.
TEST_F(CliEffectTest, TakesParametersAndARectangle)
{
    const CliRun run = RunCli({"effect", "marble:900,5", mic, "-o", out, "--seed", "3", "--rect", "10,20,30,40"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EffectParams params = FindEffect(37)->defaults();
    params.set(MarbleGraininess, 900);
    params.set(MarbleScale, 5);
    params.Seed = 3;
    const Bytes edited = EditedValues(mic, *FindEffect(37), params, QRect(20, 20, 60, 40));
    EXPECT_EQ(ValuesOf(out), edited);
    EXPECT_NE(edited, ValuesOf(mic));
}

TEST_F(CliEffectTest, TheSeedRepeatsARandomEffect)
{
    const std::string again = folder.path("again.mic");
    const std::string other = folder.path("other.mic");
    ASSERT_EQ(RunCli({"effect", "color-noise", mic, "-o", out, "--seed", "4"}).Status, 0);
    ASSERT_EQ(RunCli({"effect", "color-noise", mic, "-o", again, "--seed", "4"}).Status, 0);
    ASSERT_EQ(RunCli({"effect", "color-noise", mic, "-o", other, "--seed", "5"}).Status, 0);
    EXPECT_EQ(ReadAll(out), ReadAll(again));
    EXPECT_NE(ReadAll(out), ReadAll(other));
}

TEST_F(CliEffectTest, SavesInTheFormatOfTheOutputsExtension)
{
    const std::string png = folder.path("out.png");
    ASSERT_EQ(RunCli({"effect", "blur", mic, "-o", png}).Status, 0);
    const Bytes written = ReadAll(png);
    ASSERT_GE(written.size(), 8u);
    EXPECT_EQ(Text(Bytes(written.begin() + 1, written.begin() + 4)), "PNG");
}

struct MisuseCase {
    const char* name;
    std::vector<std::string> arguments; // IN and -o OUT follow
    const char* message;
    int status = 2; // a usage error, or 1 when only the picture shows the fault
};

class CliEffectMisuse : public CliEffectTest, public testing::WithParamInterface<MisuseCase> {};

TEST_P(CliEffectMisuse, FailsWithAMessageAndWritesNothing)
{
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.insert(arguments.end(), {mic, "-o", out});
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.Status, GetParam().status);
    EXPECT_NE(run.Err.find(GetParam().message), std::string::npos) << run.Err;
    EXPECT_TRUE(ReadAll(out).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliEffectMisuse,
    testing::Values(
        MisuseCase{"BelowTheRange", {"effect", "mosaic:1"}, "mosaic: Range 1 is outside 2..30"},
        MisuseCase{"AboveTheRange", {"effect", "sine-wave:4,4,4,65"}, "sine-wave: Height 65 is outside 1..64"},
        MisuseCase{"NegativeAngle", {"effect", "rotate-angle:-181"}, "rotate-angle: Angle -181 is outside -180..180"},
        MisuseCase{"TooManyParameters", {"effect", "twist:5,6"}, "twist takes at most 1 parameter (Range)"},
        MisuseCase{"ParametersOfNone", {"effect", "negative:1"}, "negative takes no parameters"},
        MisuseCase{"NoNumber", {"effect", "spray:x"}, "spray:x: parameters are integers"},
        MisuseCase{"UnknownEffect", {"effect", "Blur"}, "unknown effect Blur"},
        MisuseCase{"RectOutside", {"effect", "blur", "--rect", "150,0,11,10"},
                   "--rect 150,0,11,10 reaches beyond the picture's 160 columns and 192 rows", 1},
        MisuseCase{"RectEmpty", {"effect", "blur", "--rect", "1,2,0,3"}, "--rect 1,2,0,3: expected X,Y,WIDTH,HEIGHT"},
        MisuseCase{"SeedNotANumber", {"effect", "spray", "--seed", "-1"}, "--seed -1: expected an integer"},
        MisuseCase{"SeedWithConvert", {"convert", "--seed", "1"}, "--seed and --rect belong to effect"}),
    [](const testing::TestParamInfo<MisuseCase>& info) { return std::string(info.param.name); });

// Every effect is listed with its menu item and each parameter's range and default.
TEST(CliEffectHelp, ListsEveryEffectWithItsParameters)
{
    const CliRun help = RunCli({"--help"});
    ASSERT_EQ(help.Status, 0);
    for (const EffectSpec& effect : Effects()) {
        const std::string name = effect.cliName();
        EXPECT_NE(help.Out.find("\n  " + name + " "), std::string::npos) << name;
        for (std::size_t i = 0; i < effect.Parameters.size(); ++i) {
            const EffectParameter& p = effect.Parameters[i];
            char expected[80];
            std::snprintf(expected, sizeof expected, "P%zu %s %d..%d, default %d", i + 1, p.Caption, p.Minimum,
                          p.Maximum, p.Default);
            EXPECT_NE(help.Out.find(expected), std::string::npos) << expected;
        }
    }
    EXPECT_NE(help.Out.find("  gaussian-blur           Effects > Filters > Gaussian Blur\n"), std::string::npos);
}

} // namespace
} // namespace qw::test
