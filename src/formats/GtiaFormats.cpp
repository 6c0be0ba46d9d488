// Interlaced formats with GTIA pixels: CIN, HIP, PLM and PZM.
#include "core/LineRegisters.h"
#include "formats/FormatHelpers.h"
#include "formats/Formats.h"
#include "formats/ScreenEncoding.h"

namespace qw {
namespace {

constexpr int ScreenLines = 192;
constexpr int ScreenBytes = ScreenLines * BytesPerLine; // 7680
constexpr int HipLines = 200;
constexpr int HipScreenBytes = HipLines * BytesPerLine; // 8000
constexpr int HipColorCount = 9;
constexpr int CinTableBytes = LineTableEntries;
// Files of other programs: HIP layers of 192 lines, PZM layers apart by
// padding, CIN layers of 200 lines with one byte per register.
constexpr std::size_t ShortHipFileBytes = 2 * ScreenBytes + HipColorCount; // 15369
constexpr std::size_t PaddedPzmFileBytes = 15872;
constexpr int PzmPaddingBytes = PaddedPzmFileBytes - 2 * ScreenBytes; // 512
constexpr std::size_t TallCinFileBytes = 2 * HipScreenBytes + 4;      // 16004
constexpr std::size_t CinFileBytes = 2 * ScreenBytes + 4 * CinTableBytes; // 16384
constexpr std::size_t HipFileBytes = 2 * HipScreenBytes + HipColorCount;  // 16009

// ---- CIN ----------------------------------------------------------------

constexpr std::uint8_t CinDefaults[4] = {0x00, 0x04, 0x08, 0x0C};

bool EachHoldsOneValue(const std::vector<std::uint8_t>& tables)
{
    for (auto table = tables.begin(); table != tables.end(); table += LineTableEntries)
        if (std::count(table, table + LineTableEntries, *table) != LineTableEntries)
            return false;
    return true;
}

// The four colour tables when the file holds them all and they change from
// line to line: the picture keeps them as they are, each register showing
// its top line's value in the colour grid. Otherwise the file is left where
// the tables start and nothing is kept.
bool ReadLineTables(DocumentRecord& doc, ByteSource& file)
{
    const std::size_t start = file.position();
    std::vector<std::uint8_t> tables(LineTablesBytes);
    if (file.read(tables.data(), tables.size()) != tables.size() || EachHoldsOneValue(tables)) {
        file.seek(start);
        return false;
    }
    for (int entry = FirstLineRegister; entry < LineTableCount; ++entry)
        doc.Colors1[entry] = tables[static_cast<std::size_t>(entry * LineTableEntries)];
    doc.LineRegisters = std::move(tables);
    return true;
}

// The register a colour table of one value holds (its first byte), or the
// default when the table is missing. A marker placed at the start of the
// buffer tells: a file that ends early leaves it untouched, and a table that
// begins $FF $FE is taken for missing too (only in a file cut short in its
// tables: a whole table beginning so changes from line to line and is kept).
std::uint8_t ReadCinColor(ByteSource& file, std::uint8_t missing)
{
    std::uint8_t table[CinTableBytes] = {0xFF, 0xFE};
    file.read(table, sizeof table);
    return table[0] == 0xFF && table[1] == 0xFE ? missing : table[0];
}

// Layers of 200 lines, then COLBAK, COLOR0, COLOR1 and COLOR2, a byte each.
// The picture keeps the first 192 lines, and says so.
ReadResult ReadTallCin(DocumentRecord& doc, ScreenMemory& screen, ByteSource& file)
{
    for (ScreenBuffer* layer : {&screen.LayerData1, &screen.LayerData2}) {
        ReadInto(file, *layer, 0, ScreenBytes);
        file.skip(HipScreenBytes - ScreenBytes);
    }
    std::uint8_t registers[4] = {};
    file.read(registers, sizeof registers);
    std::copy(registers + 1, registers + 4, doc.Colors1.begin() + 1); // COLBAK is always black
    ReadResult result;
    result.Caption = "Load CIN";
    result.Message = "This CIN file has 200 lines; a CIN picture has 192, so the last 8 lines are not kept.";
    return result;
}

// ---- HIP ----------------------------------------------------------------

constexpr std::uint8_t HipExecutableSignature[4] = {0xFF, 0xFF, 0x10, 0x60};

bool IsHipExecutable(ByteSource& file)
{
    std::uint8_t start[4] = {};
    file.read(start, sizeof start);
    file.seek(0);
    return std::equal(std::begin(start), std::end(start), std::begin(HipExecutableSignature));
}

// Reads one segment of declared length into a layer. A segment longer than
// the layer fills it and the rest is skipped, so the next segment is still
// found where the file puts it.
void ReadSegment(ByteSource& file, ScreenBuffer& layer, int length)
{
    const int kept = std::min(length, ScreenMemorySize);
    ReadInto(file, layer, 0, kept);
    file.skip(static_cast<std::size_t>(length - kept));
}

// The Atari executable variant: two load segments, layer 1 first, both of the
// first segment's length.
// Only the first segment's header is trusted; a length of zero or less (end
// address below the start) holds no picture: false.
bool ReadHipExecutable(ByteSource& file, ScreenMemory& memory)
{
    const std::optional<SegmentHeader> header = ReadExecutableHeader(file);
    const int length = header ? header->length() : 0;
    if (length <= 0)
        return false;
    ReadSegment(file, memory.LayerData1, length);
    file.skip(SegmentHeaderBytes);
    ReadSegment(file, memory.LayerData2, length);
    return true;
}

// ---- PLM and PZM ----------------------------------------------------------

// Layer 2 holds the hues (high nibbles of the pixel values), layer 1 the
// luminances.
void EncodePlamaLayers(const PictureBitmap& bitmap, ScreenMemory& screen)
{
    EncodeLayer(bitmap, screen.LayerData2, ScreenLines, LayerField::NibbleHigh);
    EncodeLayer(bitmap, screen.LayerData1, ScreenLines, LayerField::NibbleLow);
}

void SetPlamaDefaults(DocumentRecord& doc)
{
    SetRamp(doc.Colors1, 1);
    SetRamp(doc.Colors2, 16);
}

} // namespace

// ---- CIN ----------------------------------------------------------------

ReadResult LoadCIN(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::Cin;
    std::copy(std::begin(CinDefaults), std::end(CinDefaults), doc.Colors1.begin());
    SetRamp(doc.Colors2, 16);
    doc.LineRegisters.clear();
    if (file != nullptr) {
        if (file->size() == TallCinFileBytes)
            return ReadTallCin(doc, screen, *file);
        ReadInto(*file, screen.LayerData1, 0, ScreenBytes);
        ReadInto(*file, screen.LayerData2, 0, ScreenBytes);
        if (ReadLineTables(doc, *file))
            return NoteUnlessLayout(file->size(), {CinFileBytes}, "CIN");
        file->skip(CinTableBytes); // COLBAK is always black
        for (int entry = 1; entry <= 3; ++entry)
            doc.Colors1[entry] = ReadCinColor(*file, CinDefaults[entry]);
        return NoteUnlessLayout(file->size(), {CinFileBytes}, "CIN");
    }
    return {};
}

FileImage SaveCIN(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen)
{
    EncodeLayer(bitmap, screen.LayerData1, ScreenLines, LayerField::TwoBitHigh);
    EncodeLayer(bitmap, screen.LayerData2, ScreenLines, LayerField::NibbleLow);
    FileImage image;
    image.reserve(2 * ScreenBytes + 4 * CinTableBytes);
    Append(image, screen.LayerData1, 0, ScreenBytes);
    Append(image, screen.LayerData2, 0, ScreenBytes);
    if (doc.LineRegisters.size() == static_cast<std::size_t>(LineTablesBytes)) {
        image.insert(image.end(), doc.LineRegisters.begin(), doc.LineRegisters.end());
        return image;
    }
    AppendFill(image, CinTableBytes, 0);
    for (int entry = 1; entry <= 3; ++entry)
        AppendFill(image, CinTableBytes, doc.Colors1[entry]);
    return image;
}

// ---- HIP ----------------------------------------------------------------

ReadResult LoadHIP(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::Hip;
    SetColors(doc.Colors1, {0x00, 0x00, 0x02, 0x04, 0x06, 0x08, 0x0A, 0x0C, 0x0E});
    SetRamp(doc.Colors2, 1);
    if (file == nullptr)
        return {};
    if (IsHipExecutable(*file)) {
        // A blank picture would pass a damaged file off as an empty one.
        if (!ReadHipExecutable(*file, screen))
            return Refusal("Load HIP", "This HIP executable is damaged: its picture segment ends before it starts.");
        return {};
    }
    // The luminance layer comes first in the file. Files of other programs
    // whose layers have 192 lines leave the last 8 of the picture blank.
    const int layerBytes = file->size() == ShortHipFileBytes ? ScreenBytes : HipScreenBytes;
    ReadInto(*file, screen.LayerData2, 0, layerBytes);
    ReadInto(*file, screen.LayerData1, 0, layerBytes);
    std::uint8_t colors[HipColorCount];
    if (file->read(colors, sizeof colors) == sizeof colors)
        std::copy(std::begin(colors), std::end(colors), doc.Colors1.begin());
    return NoteUnlessLayout(file->size(), {HipFileBytes, ShortHipFileBytes}, "HIP");
}

FileImage SaveHIP(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen)
{
    // Layer-1 pixels are shown one picture column to the right, so they are
    // sampled there (two bitmap columns on).
    EncodeLayer(bitmap, screen.LayerData2, HipLines, LayerField::NibbleLow);
    EncodeLayer(bitmap, screen.LayerData1, HipLines, LayerField::NibbleHigh, 2);
    FileImage image;
    image.reserve(2 * HipScreenBytes + HipColorCount);
    Append(image, screen.LayerData2, 0, HipScreenBytes);
    Append(image, screen.LayerData1, 0, HipScreenBytes);
    AppendColors(image, doc.Colors1, 0, HipColorCount);
    return image;
}

// ---- PLM ----------------------------------------------------------------

// A PLM pixel is two lines high: the file keeps only the even lines, as
// records of a layer-1 line followed by a layer-2 line.
ReadResult LoadPLM(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::Plm;
    SetPlamaDefaults(doc);
    if (file != nullptr) {
        for (int line = 0; line < ScreenLines; line += 2) {
            for (ScreenBuffer* layer : {&screen.LayerData1, &screen.LayerData2}) {
                const auto even = layer->begin() + line * BytesPerLine;
                ReadInto(*file, *layer, line * BytesPerLine, BytesPerLine);
                std::copy(even, even + BytesPerLine, even + BytesPerLine);
            }
        }
        return NoteUnlessLayout(file->size(), {ScreenBytes}, "PLM");
    }
    return {};
}

FileImage SavePLM(const PictureBitmap& bitmap, const DocumentRecord&, ScreenMemory& screen)
{
    EncodePlamaLayers(bitmap, screen);
    FileImage image;
    image.reserve(ScreenBytes);
    for (int line = 0; line < ScreenLines; line += 2) {
        Append(image, screen.LayerData1, line * BytesPerLine, BytesPerLine);
        Append(image, screen.LayerData2, line * BytesPerLine, BytesPerLine);
    }
    return image;
}

// ---- PZM ----------------------------------------------------------------

ReadResult LoadPZM(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::Pzm;
    SetPlamaDefaults(doc);
    if (file != nullptr) {
        ReadInto(*file, screen.LayerData2, 0, ScreenBytes);
        if (file->size() == PaddedPzmFileBytes)
            file->skip(PzmPaddingBytes);
        ReadInto(*file, screen.LayerData1, 0, ScreenBytes);
        return NoteUnlessLayout(file->size(), {2 * ScreenBytes, PaddedPzmFileBytes}, "PZM");
    }
    return {};
}

FileImage SavePZM(const PictureBitmap& bitmap, const DocumentRecord&, ScreenMemory& screen)
{
    EncodePlamaLayers(bitmap, screen);
    FileImage image;
    image.reserve(2 * ScreenBytes);
    Append(image, screen.LayerData2, 0, ScreenBytes);
    Append(image, screen.LayerData1, 0, ScreenBytes);
    return image;
}

} // namespace qw
