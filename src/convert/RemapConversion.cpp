#include "convert/RemapConversion.h"

#include "convert/SlotMatcher.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace qw {

RegisterIndexes IdentityIndexes()
{
    RegisterIndexes indexes{};
    std::iota(indexes.begin(), indexes.end(), std::uint8_t{0});
    return indexes;
}

RemapChoice InitialRemapChoice()
{
    return RemapChoice{RemapTarget::Mic, 0, IdentityIndexes(), IdentityIndexes()};
}

RegisterValues StartRegisters(RemapTarget type, const ColorList& list, const AtariColors& palette)
{
    RemapChoice start = InitialRemapChoice();
    start.Target = type;
    ResetFixedCells(start);
    return RegistersOf(start, list, palette);
}

bool HasFixedFirstCell(RemapTarget type)
{
    // G10's register 0 is a colour of its own that the conversion uses, so
    // its cell 0 is chosen like MIC's.
    return type != RemapTarget::Mic && type != RemapTarget::G10;
}

int ResetFixedCells(RemapChoice& choice)
{
    if (!HasFixedFirstCell(choice.Target))
        return -1;
    choice.FirstStripSources[0] = 0;
    choice.FirstStripFixed[0].reset();
    if (choice.Target == RemapTarget::Raw) {
        choice.SecondStripSources[0] = 0;
        choice.SecondStripFixed[0].reset();
    }
    return 1;
}

std::vector<RegisterCell> ChoosableRegisters(RemapTarget type)
{
    const auto cells = [](int strip, int from, int to) {
        std::vector<RegisterCell> range;
        for (int cell = from; cell <= to; ++cell)
            range.push_back({strip, cell});
        return range;
    };
    switch (type) {
    case RemapTarget::Mic: return cells(0, 0, 3);
    case RemapTarget::G10: return cells(0, 0, 8);
    case RemapTarget::Inp:
    case RemapTarget::Cin: return cells(0, 1, 3);
    case RemapTarget::Rip: return cells(0, 1, 8);
    case RemapTarget::Raw: {
        std::vector<RegisterCell> both = cells(0, 1, 3);
        const std::vector<RegisterCell> second = cells(1, 1, 3);
        both.insert(both.end(), second.begin(), second.end());
        return both;
    }
    case RemapTarget::Hip:
    case RemapTarget::Pzm: break;
    }
    return {};
}

bool KeepsOddLuminance(RemapTarget type) { return type == RemapTarget::G10; }

AtariValue RegisterValueFor(RemapTarget type, AtariValue color)
{
    return KeepsOddLuminance(type) ? color : static_cast<AtariValue>(color & 0xFE);
}

RegisterValues RegistersOf(const RemapChoice& choice, const ColorList& list, const AtariColors& palette)
{
    RegisterValues registers = MakeRegisterValues(choice.Target, list, choice.FirstStripSources, choice.SecondStripSources, palette);
    for (const RegisterCell cell : ChoosableRegisters(choice.Target))
        if (const std::optional<AtariValue>& held = HeldColor(choice, cell))
            RegisterAt(registers, cell) = RegisterValueFor(choice.Target, *held);
    return registers;
}

void AssignRegisters(RemapChoice& choice, const RegisterValues& registers)
{
    for (const RegisterCell cell : ChoosableRegisters(choice.Target))
        HeldColor(choice, cell) = RegisterAt(registers, cell);
}

Color RegisterCellColor(const RemapChoice& choice, RegisterCell cell, const ColorList& list,
                        const AtariColors& palette)
{
    if (const std::optional<AtariValue>& held = HeldColor(choice, cell))
        return palette[RegisterValueFor(choice.Target, *held)];
    return list.colors[(cell.Strip == 0 ? choice.FirstStripSources : choice.SecondStripSources)[cell.Cell]];
}

TargetSlots TargetSlotsFor(const RemapChoice& choice, const ColorList& list, const AtariColors& palette)
{
    return TargetColors(choice.Target, RegistersOf(choice, list, palette), palette);
}

namespace {

// The nine slotColors an InterPainter picture shows; its dithering picks among
// these alone, as every other slot of the type is black filler.
constexpr std::array<int, 9> InpSlots = {0, 16, 17, 33, 34, 35, 49, 50, 51};

std::vector<Color> DitherCandidates(RemapTarget type, const TargetSlots& slotColors)
{
    if (type == RemapTarget::Inp) {
        std::vector<Color> candidates;
        for (const int slot : InpSlots)
            candidates.push_back(slotColors[slot]);
        return candidates;
    }
    return {slotColors.begin(), slotColors.begin() + DitherPaletteSize};
}

// The mixes of neighbouring PC pixels use factors in 80-bit extended precision
// (the values nearest to 0.4 and 0.6, both a little above), so that the
// rounding down of sums like 0.4 * 255 + 0.4 * 255 lands where it always has.
constexpr long double Factor04 = 0.4L;
constexpr long double Factor06 = 0.6L;

// Rounds a mix (never negative) down and caps it at 255. A direct
// conversion of an extended value to int switches the FPU's rounding mode
// each time, which is slow; going through the nearest double and correcting
// by one where that rounded up gives the same integer much faster.
int FloorCapped(long double value)
{
    int whole = static_cast<int>(static_cast<double>(value));
    if (static_cast<long double>(whole) > value)
        --whole;
    return std::min(255, whole);
}

using ChannelOf = int (*)(Color);
constexpr std::array<ChannelOf, 3> Channels = {RedOf, GreenOf, BlueOf};

// One row of the working picture with the conversion's view of it: only the
// first `width` pixels exist, those up to the right edge of the source.
struct WorkingRow {
    const ColorPicture& picture;
    int y;
    int width;

    int channel(int x, ChannelOf of) const { return of(picture.at(x, y)); }
};

Color MixG10(const WorkingRow& row, int u)
{
    const int q = 4 * (u / 2);
    int mixed[3];
    for (int ch = 0; ch < 3; ++ch) {
        long double sum = Factor04 * row.channel(q, Channels[ch]);
        if (q + 1 < row.width)
            sum += Factor04 * row.channel(q + 1, Channels[ch]);
        mixed[ch] = FloorCapped(sum);
    }
    return MakeColor(mixed[0], mixed[1], mixed[2]);
}

Color MixRipPzm(const WorkingRow& row, int u)
{
    const int q = 4 * (u / 2);
    if (q == 0)
        return MakeColor(0, 0, 0);
    int mixed[3];
    for (int ch = 0; ch < 3; ++ch) {
        long double sum = Factor04 * row.channel(q - 1, Channels[ch]) + Factor04 * row.channel(q, Channels[ch]);
        if (q + 1 < row.width)
            sum += Factor04 * row.channel(q + 1, Channels[ch]);
        mixed[ch] = FloorCapped(sum);
    }
    return MakeColor(mixed[0], mixed[1], mixed[2]);
}

Color MixHip(const WorkingRow& row, int u)
{
    const int p = 2 * u;
    int mixed[3];
    for (int ch = 0; ch < 3; ++ch) {
        const ChannelOf of = Channels[ch];
        const int left = p >= 2 ? FloorCapped(Factor06 * row.channel(p - 2, of) + Factor06 * row.channel(p - 1, of)) : 0;
        const int right =
            p + 2 < row.width ? FloorCapped(Factor06 * row.channel(p + 2, of) + Factor06 * row.channel(p + 1, of)) : 0;
        mixed[ch] = FloorCapped(Factor04 * (row.channel(p, of) + left + right));
    }
    return MakeColor(mixed[0], mixed[1], mixed[2]);
}

Color ColumnColor(RemapTarget type, const WorkingRow& row, int u)
{
    switch (type) {
    case RemapTarget::G10:
        return MixG10(row, u);
    case RemapTarget::Hip:
        return MixHip(row, u);
    case RemapTarget::Rip:
    case RemapTarget::Pzm:
        return MixRipPzm(row, u);
    default:
        return row.picture.at(2 * u, row.y);
    }
}

// Neighbouring pixels often share a colour, so the last search for each of
// many colours is remembered (a colour replaces another of the same hash).
class NearestSlotCache {
public:
    NearestSlotCache() { entries_.fill({NoColor, 0}); }

    int slotOf(Color color, const SlotMatcher& matcher)
    {
        Entry& entry = entries_[(color * 2654435761u) >> (32 - HashBits)];
        if (entry.color != color)
            entry = {color, matcher.nearest(color)};
        return entry.slot;
    }

private:
    static constexpr int HashBits = 12;
    static constexpr Color NoColor = 0xFFFFFFFF; // colours never use the top byte
    struct Entry {
        Color color;
        int slot;
    };
    std::array<Entry, 1 << HashBits> entries_;
};

// The slot the margin a fit leaves around the source shows: the one the
// conversion matches the margin's black to, so the darkest colour the
// registers give, not whatever register 0 holds.
int MarginSlot(const TargetSlots& slotColors) { return SlotMatcher(slotColors).nearest(MarginColor); }

void AppendLittle16(FileImage& file, int value)
{
    file.push_back(static_cast<std::uint8_t>(value));
    file.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendLittle32(FileImage& file, int value)
{
    AppendLittle16(file, value);
    AppendLittle16(file, value >> 16);
}

} // namespace

Color MatchedColor(RemapTarget type, const ColorPicture& working, int width, int u, int y)
{
    return ColumnColor(type, WorkingRow{working, y, width}, u);
}

ColorPicture DitherImage(RemapTarget type, const TargetSlots& slotColors, int ditherItem, const ColorPicture& adjusted)
{
    const int item = std::clamp(ditherItem, 1, DitherKernelCount);
    const std::vector<Color> candidates = DitherCandidates(type, slotColors);
    return ExpandDithered(DitherSource(adjusted, DitherKernels[item - 1], candidates), RemapOutputHeight(type));
}

RemapOutput MatchToSlots(RemapTarget type, const TargetSlots& slotColors, const ColorPicture& working,
                         const QRect& covered)
{
    const int height = RemapOutputHeight(type);
    RemapOutput output{type, slotColors, ColorPicture(RemapPictureWidth, height, slotColors[0]), 0};
    const QRect converted = covered.intersected(QRect(0, 0, std::min(working.width, RemapPictureWidth),
                                                      std::min(working.height, height)));
    const int w = converted.isEmpty() ? 0 : converted.right() + 1;

    const SlotMatcher matcher(slotColors);
    NearestSlotCache nearest;
    std::array<bool, 256> used{};
    for (int y = converted.top(); y <= converted.bottom(); ++y) {
        const WorkingRow row{working, y, w};
        for (int u = (converted.left() + 1) / 2; u < w / 2; ++u) {
            const Color c = ColumnColor(type, row, u);
            const int slot = nearest.slotOf(c, matcher);
            used[slot] = true;
            output.Preview.set(2 * u, y, slotColors[slot]);
            output.Preview.set(2 * u + 1, y, slotColors[slot]);
        }
    }
    output.UsedSlotCount = static_cast<int>(std::count(used.begin(), used.end(), true));
    return output;
}

ColorPicture WithMargin(const ColorPicture& adjusted, const QRect& covered, Color margin)
{
    ColorPicture placed = adjusted;
    for (int y = 0; y < placed.height; ++y)
        for (int x = 0; x < placed.width; ++x)
            if (!covered.contains(x, y))
                placed.set(x, y, margin);
    return placed;
}

RemapOutput RemapWithSlots(RemapTarget type, int ditherItem, const TargetSlots& slotColors,
                           const ColorPicture& adjusted, const QRect& covered)
{
    // A source that covers its whole picture (always so when cropped) has
    // no margin to paint.
    if (covered == QRect(0, 0, adjusted.width, adjusted.height)) {
        if (ditherItem == 0)
            return MatchToSlots(type, slotColors, adjusted, covered);
        return MatchToSlots(type, slotColors, DitherImage(type, slotColors, ditherItem, adjusted), covered);
    }
    // The margin is in its slot's colour already where the dithering reads
    // it, so no error spreads from it into the picture.
    const Color margin = slotColors[MarginSlot(slotColors)];
    const ColorPicture placed = WithMargin(adjusted, covered, margin);
    RemapOutput output = MatchToSlots(
        type, slotColors, ditherItem == 0 ? placed : DitherImage(type, slotColors, ditherItem, placed), covered);
    // Every column of the adjusted source that was not converted is margin.
    ColorPicture& preview = output.Preview;
    for (int y = 0; y < std::min(adjusted.height, preview.height); ++y)
        for (int u = 0; u < std::min(adjusted.width, preview.width) / 2; ++u)
            if (!covered.contains(2 * u, y) || !covered.contains(2 * u + 1, y)) {
                preview.set(2 * u, y, margin);
                preview.set(2 * u + 1, y, margin);
            }
    return output;
}

RemapOutput RemapImage(const RemapChoice& choice, const ColorList& list, const ColorPicture& adjusted,
                       const QRect& covered, const AtariColors& palette)
{
    return RemapWithSlots(choice.Target, choice.DitherItem, TargetSlotsFor(choice, list, palette), adjusted, covered);
}

RemapOutput RemapImage(const RemapChoice& choice, const ColorList& list, const ColorPicture& adjusted,
                       const AtariColors& palette)
{
    return RemapImage(choice, list, adjusted, QRect(0, 0, adjusted.width, adjusted.height), palette);
}

FileImage WriteRemapResult(const RemapOutput& output)
{
    constexpr int HeaderSize = 14 + 40 + 256 * 4;
    const int width = output.Preview.width;
    const int height = output.Preview.height;
    const int pixelBytes = width * height;

    FileImage file;
    file.reserve(HeaderSize + pixelBytes);
    file.push_back('B');
    file.push_back('M');
    AppendLittle32(file, HeaderSize + pixelBytes);
    AppendLittle32(file, 0); // two reserved words
    AppendLittle32(file, HeaderSize);

    AppendLittle32(file, 40);
    AppendLittle32(file, width);
    AppendLittle32(file, height); // positive: rows stored bottom-up
    AppendLittle16(file, 1);      // planes
    AppendLittle16(file, 8);      // bits per pixel
    AppendLittle32(file, 0);      // no compression
    AppendLittle32(file, pixelBytes);
    AppendLittle32(file, 0); // horizontal resolution
    AppendLittle32(file, 0); // vertical resolution
    AppendLittle32(file, 256);
    AppendLittle32(file, 0);

    for (const Color slot : output.Slots)
        file.insert(file.end(), {static_cast<std::uint8_t>(BlueOf(slot)), static_cast<std::uint8_t>(GreenOf(slot)),
                                 static_cast<std::uint8_t>(RedOf(slot)), 0});

    // Slots that share a colour (fillers) are written as the lowest of them.
    std::unordered_map<Color, std::uint8_t> lowestSlot;
    for (int n = 255; n >= 0; --n)
        lowestSlot[output.Slots[n]] = static_cast<std::uint8_t>(n);

    for (int y = height - 1; y >= 0; --y) {
        for (int u = 0; u < width / 2; ++u) {
            const auto found = lowestSlot.find(output.Preview.at(2 * u, y));
            const std::uint8_t index = found == lowestSlot.end() ? 0 : found->second;
            file.push_back(index);
            file.push_back(index);
        }
    }
    return file;
}

ColorList ColorListOfImage(const QImage& image)
{
    constexpr int StripRows = 64;
    ColorListBuilder builder;
    for (int top = 0; top < image.height(); top += StripRows) {
        const QImage strip =
            image.copy(0, top, image.width(), std::min(StripRows, image.height() - top)).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < strip.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
            for (int x = 0; x < strip.width(); ++x)
                if (!builder.add(MakeColor(qRed(line[x]), qGreen(line[x]), qBlue(line[x]))))
                    return builder.finish();
        }
    }
    return builder.finish();
}

QSize RemapPictureSize(RemapTarget type, SourceFit fit)
{
    return {RemapPictureWidth, fit == SourceFit::Crop ? RemapPictureHeight : RemapOutputHeight(type)};
}

FittedSource RemapSourcePart(const QImage& source, SourceFit fit, RemapTarget type)
{
    return FitSource(source, fit, RemapPictureSize(type, fit));
}

QImage RemapSourcePart(const QImage& source)
{
    return RemapSourcePart(source, SourceFit::Crop, RemapTarget::Mic).Picture;
}

ColorPicture ColorPictureFromImage(const QImage& image)
{
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    ColorPicture picture(opaque.width(), opaque.height());
    for (int y = 0; y < picture.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < picture.width; ++x)
            picture.set(x, y, MakeColor(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
    }
    return picture;
}

QImage ImageFromColorPicture(const ColorPicture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x) {
            const Color c = picture.at(x, y);
            line[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
        }
    }
    return image;
}

} // namespace qw
