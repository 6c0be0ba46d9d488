#include "core/Display.h"

#include "core/LineRegisters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace qw {
namespace {

// ---- The frames as the hardware draws them ---------------------------------

// The Atari colour a picture column of a line shows on one frame; row is the
// bitmap row the line's screen bytes come from.
using ColumnColor = std::uint8_t (*)(const DocumentRecord& doc, const PictureBitmap::Pixel* row, int column, int line);

std::uint8_t ValueAt(const PictureBitmap::Pixel* row, int column) { return PictureBitmap::ValueOf(row[2 * column]); }

// Colour registers have no bit 0: an odd value shows as the even one below it.
std::uint8_t Register(std::uint8_t value) { return static_cast<std::uint8_t>(value & 0xFE); }

// GTIA mode 9: the pixel's four bits of luminance, ORed with the
// background's three, in the background's hue.
std::uint8_t Mode9(std::uint8_t luminance, std::uint8_t background)
{
    return static_cast<std::uint8_t>((background & 0xF0) | (luminance & 0x0F) | (background & 0x0E));
}

// GTIA mode 10 has nine registers for sixteen values: 9 to 11 show the
// background (the ninth), 12 to 15 the playfield registers (the fifth to eighth).
int Mode10Register(int value) { return value <= 8 ? value : value < 12 ? 8 : value - 8; }

// ANTIC's four-colour lines and GTIA mode 11 show a register of the first or
// the second layer; the first layer's registers may change from line to line.
std::uint8_t FirstRegister(const DocumentRecord& doc, const PictureBitmap::Pixel* row, int column, int line)
{
    return Register(RegisterOnLine(doc, ValueAt(row, column) >> 4, line));
}

std::uint8_t SecondRegister(const DocumentRecord& doc, const PictureBitmap::Pixel* row, int column, int)
{
    return Register(doc.Colors2[ValueAt(row, column) & 15]);
}

// GR9: the second layer's luminance in the hue of register 0, the background.
std::uint8_t Gr9Luminance(const DocumentRecord& doc, const PictureBitmap::Pixel* row, int column, int)
{
    return Mode9(doc.Colors2[ValueAt(row, column) & 15], Register(doc.Colors1[0]));
}

// HIP and RIP show their mode-9 lines on a black background.
std::uint8_t SecondLuminanceOnBlack(const DocumentRecord& doc, const PictureBitmap::Pixel* row, int column, int)
{
    return Mode9(doc.Colors2[ValueAt(row, column) & 15], 0);
}

// PLM and PZM: the first layer holds the luminances, register 0 the background.
std::uint8_t FirstLuminance(const DocumentRecord& doc, const PictureBitmap::Pixel* row, int column, int)
{
    return Mode9(doc.Colors1[ValueAt(row, column) >> 4], Register(doc.Colors1[0]));
}

// HIP and RIP keep their mode-10 layer one column right already.
std::uint8_t Mode10Pixel(const DocumentRecord& doc, const PictureBitmap::Pixel* row, int column, int)
{
    return Register(doc.Colors1[Mode10Register(ValueAt(row, column) >> 4)]);
}

// GTIA mode 10 starts one colour clock later than the other modes: a G10
// picture shows one column right of its pixels, column 0 with value 0.
std::uint8_t LateMode10Pixel(const DocumentRecord& doc, const PictureBitmap::Pixel* row, int column, int)
{
    const int value = column > 0 ? ValueAt(row, column - 1) >> 4 : 0;
    return Register(doc.Colors1[Mode10Register(value)]);
}

// What frame 0 shows on its even and its odd lines; an interlaced kind shows
// them the other way round on frame 1.
struct MachineFrames {
    ColumnColor Even;
    ColumnColor Odd;
    bool Alternates = false;
};

MachineFrames FramesOf(PictureType type)
{
    switch (type) {
    case PictureType::Inp:
    case PictureType::Qwf:
    case PictureType::Raw:
    case PictureType::Mcp:
    case PictureType::Cin: return {FirstRegister, SecondRegister, true};
    case PictureType::Hip:
    case PictureType::Rip: return {SecondLuminanceOnBlack, Mode10Pixel, true};
    case PictureType::Gr9: return {Gr9Luminance, Gr9Luminance};
    case PictureType::G10: return {LateMode10Pixel, LateMode10Pixel};
    case PictureType::G11: return {SecondRegister, SecondRegister};
    // PLM shows its hue and luminance lines in the same places on every frame.
    case PictureType::Plm: return {SecondRegister, FirstLuminance};
    case PictureType::Pzm: return {SecondRegister, FirstLuminance, true};
    case PictureType::Mic:
    case PictureType::Gr8: break;
    }
    return {FirstRegister, FirstRegister};
}

// One frame: the Atari colour of each picture column, line after line.
struct Frame {
    int Columns = 0;
    std::vector<std::uint8_t> Values;

    int lines() const { return Columns > 0 ? static_cast<int>(Values.size()) / Columns : 0; }
    std::uint8_t* line(int y) { return Values.data() + static_cast<std::size_t>(y) * Columns; }
    const std::uint8_t* line(int y) const { return Values.data() + static_cast<std::size_t>(y) * Columns; }
};

// A PLM pixel is two lines high and its file keeps only the upper line's
// bytes: YMask sends both lines there.
Frame DrawFrame(const PictureBitmap& bitmap, const DocumentRecord& doc, int frame)
{
    const MachineFrames frames = FramesOf(doc.Type);
    Frame drawn{bitmap.width() / 2, {}};
    drawn.Values.resize(static_cast<std::size_t>(drawn.Columns) * bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y) {
        const bool even = ((y + (frames.Alternates ? frame : 0)) & 1) == 0;
        const ColumnColor color = even ? frames.Even : frames.Odd;
        const PictureBitmap::Pixel* row = bitmap.row(y & doc.YMask);
        std::uint8_t* out = drawn.line(y);
        for (int column = 0; column < drawn.Columns; ++column)
            out[column] = color(doc, row, column, y);
    }
    return drawn;
}

// A frame on a monitor: the palette's colour of each Atari colour.
std::vector<Color> InColour(const Frame& frame, const AtariColors& palette)
{
    std::vector<Color> colours(frame.Values.size());
    std::transform(frame.Values.begin(), frame.Values.end(), colours.begin(),
                   [&palette](std::uint8_t value) { return palette[value]; });
    return colours;
}

// ---- A PAL television ----------------------------------------------------

// The two colour differences of the television's signal (the luminance
// weights of standard-definition video); their scale does not matter, since
// they are only averaged.
struct Chroma {
    double U = 0, V = 0;
};

Chroma ChromaOf(Color c)
{
    const double y = 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c);
    return {BlueOf(c) - y, RedOf(c) - y};
}

// The Atari sends one colour signal per hue, whatever the luminance; a
// palette shows less of it where a channel is cut at black or white, so each
// hue's signal is the strongest its sixteen luminances show.
using HueSignals = std::array<Chroma, 16>;

HueSignals HueSignalsOf(const AtariColors& palette)
{
    HueSignals signals{};
    for (int hue = 0; hue < 16; ++hue)
        for (int luminance = 0; luminance < 16; ++luminance) {
            const Chroma c = ChromaOf(palette[static_cast<std::size_t>(hue << 4 | luminance)]);
            Chroma& strongest = signals[static_cast<std::size_t>(hue)];
            if (c.U * c.U + c.V * c.V > strongest.U * strongest.U + strongest.V * strongest.V)
                strongest = c;
        }
    return signals;
}

int Channel(double value) { return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0))); }

// A colour with its colour differences moved and its luminance kept.
Color MovedChroma(Color c, Chroma by)
{
    const double green = GreenOf(c) - (0.299 * by.V + 0.114 * by.U) / 0.587;
    return MakeColor(Channel(RedOf(c) + by.V), Channel(green), Channel(BlueOf(c) + by.U));
}

// The delay line of a PAL set averages the colour signal of each line with
// that of the line above it while keeping each line's own luminance, so a
// grey line under a coloured one takes half its colour. The top line has no
// picture line above it and keeps its colour.
std::vector<Color> ThroughPal(const Frame& frame, const AtariColors& palette, const HueSignals& hues)
{
    std::vector<Color> colours = InColour(frame, palette);
    for (int y = 1; y < frame.lines(); ++y) {
        const std::uint8_t* line = frame.line(y);
        const std::uint8_t* above = frame.line(y - 1);
        Color* out = colours.data() + static_cast<std::size_t>(y) * frame.Columns;
        for (int column = 0; column < frame.Columns; ++column) {
            const int hue = line[column] >> 4;
            const int upperHue = above[column] >> 4;
            if (hue == upperHue)
                continue;
            const Chroma& own = hues[static_cast<std::size_t>(hue)];
            const Chroma& upper = hues[static_cast<std::size_t>(upperHue)];
            out[column] = MovedChroma(out[column], {(upper.U - own.U) / 2, (upper.V - own.V) / 2});
        }
    }
    return colours;
}

// The eye sees the two frames the television alternates as their average,
// taken as the blend takes it.
Color Average(Color a, Color b)
{
    return MakeColor((RedOf(a) + RedOf(b)) >> 1, (GreenOf(a) + GreenOf(b)) >> 1, (BlueOf(a) + BlueOf(b)) >> 1);
}

constexpr std::array DisplayNames = {"blend", "machine", "pal"};

} // namespace

const char* DisplayName(Display display) { return DisplayNames[static_cast<std::size_t>(display)]; }

std::optional<Display> DisplayNamed(const std::string& name)
{
    for (std::size_t i = 0; i < DisplayNames.size(); ++i)
        if (name == DisplayNames[i])
            return static_cast<Display>(i);
    return std::nullopt;
}

PictureBitmap ShownPicture(const PictureBitmap& bitmap, const DocumentRecord& doc, const AtariColors& palette,
                           Display display)
{
    if (display == Display::Blend)
        return bitmap;
    const HueSignals hues = HueSignalsOf(palette);
    const auto shownFrame = [&](int frame) {
        const Frame drawn = DrawFrame(bitmap, doc, frame);
        return display == Display::Pal ? ThroughPal(drawn, palette, hues) : InColour(drawn, palette);
    };
    const std::vector<Color> first = shownFrame(0);
    const std::vector<Color> second = FramesOf(doc.Type).Alternates ? shownFrame(1) : first;
    PictureBitmap shown = bitmap;
    const int columns = bitmap.width() / 2;
    for (int y = 0; y < shown.height(); ++y) {
        PictureBitmap::Pixel* row = shown.row(y);
        const std::size_t start = static_cast<std::size_t>(y) * columns;
        for (int column = 0; column < columns; ++column) {
            const Color color = Average(first[start + column], second[start + column]);
            for (int x = 2 * column; x < 2 * column + 2; ++x)
                row[x] = PictureBitmap::MakePixel(color, PictureBitmap::ValueOf(row[x]));
        }
    }
    return shown;
}

} // namespace qw
