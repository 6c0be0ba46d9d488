#include "palette/AtariPalette.h"

#include "core/LocalFiles.h"

#include <algorithm>
#include <limits>

namespace qw {
namespace {

constexpr int LuminanceStep = 14;

// Red, green and blue at luminance 0 for each hue, before clamping.
constexpr int HueBase[16][3] = {
    {45, 45, 45},   {92, 35, -32},  {105, 20, 9},  {108, 10, 56},
    {100, 5, 101},  {82, 7, 137},   {58, 16, 156}, {31, 30, 156},
    {7, 46, 137},   {-11, 62, 101}, {-19, 75, 56}, {-16, 82, 9},
    {-3, 83, -32},  {19, 78, -59},  {45, 67, -69}, {70, 51, -59},
};

PaletteTriples MakeDefaultPalette()
{
    PaletteTriples table{};
    for (int value = 1; value < 256; ++value) {
        const int hue = value >> 4;
        const int luminance = value & 15;
        for (int channel = 0; channel < 3; ++channel) {
            const int level = HueBase[hue][channel] + LuminanceStep * luminance;
            table[value * 3 + channel] = static_cast<std::uint8_t>(std::clamp(level, 0, 255));
        }
    }
    return table; // entry 0 stays black
}

// The adjustment is computed in 80-bit extended precision, with the named
// intermediate quantities rounded to doubles as they are stored. Several
// entries whose exact result is a whole number land on one side or the other
// of it only in this precision, so plain double arithmetic would differ.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the adjusted palette needs the 64-bit mantissa of x87 extended precision");

double LuminanceOf(const std::uint8_t* rgb)
{
    return static_cast<double>(0.3L * rgb[0] + 0.59L * rgb[1] + 0.11L * rgb[2]);
}

} // namespace

Palette::Palette() : PaletteRGB(DefaultPalette())
{
    MovePal(*this);
}

const PaletteTriples& DefaultPalette()
{
    static const PaletteTriples table = MakeDefaultPalette();
    return table;
}

PaletteLoad LoadPal(Palette& palette, const std::string& fileName, std::string* reason)
{
    if (!PathExists(fileName)) {
        palette.PaletteRGB = DefaultPalette();
        return PaletteLoad::NotFound;
    }
    // One byte more than a palette tells a longer file without reading it all.
    std::vector<std::uint8_t> bytes;
    if (std::string error = ReadFileStart(fileName, bytes, palette.PaletteRGB.size() + 1); !error.empty()) {
        if (reason != nullptr)
            *reason = error;
        return PaletteLoad::ReadError;
    }
    if (bytes.size() != palette.PaletteRGB.size())
        return PaletteLoad::WrongSize;
    std::copy(bytes.begin(), bytes.end(), palette.PaletteRGB.begin());
    return PaletteLoad::Loaded;
}

void GeneratePalette(Palette& palette, int blackLevel, int whiteLevel, int saturation)
{
    const PaletteTriples& source = DefaultPalette();
    const double y0 = LuminanceOf(&source[0]);
    const double y15 = LuminanceOf(&source[0x0F * 3]);
    const double range = static_cast<double>(static_cast<Extended>(y15) - y0);
    const double k = range == 0 ? 0.0 : static_cast<double>(static_cast<Extended>(whiteLevel - blackLevel) / range);
    const Extended factor = static_cast<Extended>(saturation) * k / 100;

    PaletteTriples adjusted{};
    for (int value = 0; value < 256; ++value) {
        const std::uint8_t* rgb = &source[value * 3];
        const double y = LuminanceOf(rgb);
        const double newY = static_cast<double>((static_cast<Extended>(y) - y0) * k + blackLevel);
        for (int channel = 0; channel < 3; ++channel) {
            const double difference = static_cast<double>(static_cast<Extended>(rgb[channel]) - y);
            const double scaled = static_cast<double>(factor * difference);
            const Extended level = static_cast<Extended>(newY) + scaled;
            const long long truncated = static_cast<long long>(level); // toward zero
            adjusted[value * 3 + channel] = static_cast<std::uint8_t>(std::clamp<long long>(truncated, 0, 255));
        }
    }
    palette.PaletteRGB = adjusted;
}

void MovePal(Palette& palette)
{
    for (int value = 0; value < 256; ++value) {
        const std::uint8_t* rgb = &palette.PaletteRGB[value * 3];
        palette.AtariPalette[value] = MakeColor(rgb[0], rgb[1], rgb[2]);
    }
}

void BuildStartupPalette(Palette& palette, const PaletteSettings& settings)
{
    LoadPal(palette, settings.Path);
    if (settings.Apply)
        GeneratePalette(palette, settings.BlackLevel, settings.WhiteLevel, settings.Saturation);
    MovePal(palette);
}

} // namespace qw
