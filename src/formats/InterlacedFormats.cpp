// Interlaced formats with two-bit pixels: INP, QWF, RAW and MCP.
//
// These files hold the two screens the Atari shows on alternate frames,
// while the editor keeps two layers that it blends column by column. Screen A
// is made of layer 1's even lines and layer 2's odd lines, screen B of the
// other halves, so both are stored as records of two lines: an A-record k is
// line 2k of layer 1 then line 2k+1 of layer 2, a B-record k is line 2k of
// layer 2 then line 2k+1 of layer 1.
#include "formats/FormatHelpers.h"
#include "formats/Formats.h"
#include "formats/ScreenEncoding.h"

namespace qw {
namespace {

constexpr int RecordBytes = 2 * BytesPerLine;
constexpr int TallRecords = 100;  // INP, QWF, MCP: 200 lines
constexpr int ShortRecords = 96;  // RAW: 192 lines
constexpr int QwfHeaderBytes = 16; // before each screen
constexpr int QwfScreenBOffset = 8192;
constexpr int QwfTablesOffset = 16384;
constexpr int QwfTableBytes = 200;
constexpr std::size_t InpFileBytes = 2 * TallRecords * RecordBytes + 4; // 16004, or 16000 without colours

enum class Screen { A, B };

// The layer that supplies the even lines of a screen, and the one that supplies its odd lines.
ScreenBuffer& EvenLayer(ScreenMemory& memory, Screen screen)
{
    return screen == Screen::A ? memory.LayerData1 : memory.LayerData2;
}

ScreenBuffer& OddLayer(ScreenMemory& memory, Screen screen)
{
    return screen == Screen::A ? memory.LayerData2 : memory.LayerData1;
}

// Reads the records of one screen into the two layers. A short file leaves
// the lines it does not reach as they were (zero after the driver's clear).
void ReadScreen(ByteSource& file, ScreenMemory& memory, Screen screen, int records)
{
    for (int k = 0; k < records; ++k) {
        ReadInto(file, EvenLayer(memory, screen), 2 * k * BytesPerLine, BytesPerLine);
        ReadInto(file, OddLayer(memory, screen), (2 * k + 1) * BytesPerLine, BytesPerLine);
    }
}

void AppendScreen(FileImage& image, ScreenMemory& memory, Screen screen, int records)
{
    for (int k = 0; k < records; ++k) {
        Append(image, EvenLayer(memory, screen), 2 * k * BytesPerLine, BytesPerLine);
        Append(image, OddLayer(memory, screen), (2 * k + 1) * BytesPerLine, BytesPerLine);
    }
}

void EncodeLayers(const PictureBitmap& bitmap, ScreenMemory& screen, int records)
{
    EncodeLayer(bitmap, screen.LayerData1, 2 * records, LayerField::TwoBitHigh);
    EncodeLayer(bitmap, screen.LayerData2, 2 * records, LayerField::TwoBitLow);
}

// INP and QWF keep one set of four registers that both layers use.
void SetSharedColors(DocumentRecord& doc, const std::uint8_t* colors)
{
    std::copy(colors, colors + 4, doc.Colors1.begin());
    std::copy(colors, colors + 4, doc.Colors2.begin());
}

void SetRawDefaults(DocumentRecord& doc)
{
    SetColors(doc.Colors1, {0x00, 0x02, 0x04, 0x06});
    SetColors(doc.Colors2, {0x00, 0x30, 0x70, 0xD2});
}

// RAW and MCP end with each layer's registers in hardware order: COLOR0,
// COLOR1, COLOR2, then COLBAK. A block cut short by the end of the file is
// not taken: half a set of registers is worse than the defaults.
void ReadLayerColors(ByteSource& file, DocumentRecord& doc)
{
    std::uint8_t block[8];
    if (file.read(block, sizeof block) != sizeof block)
        return;
    SetHardwareOrderColors(doc.Colors1, block);
    SetHardwareOrderColors(doc.Colors2, block + 4);
}

// RAW files store COLBAK as black whatever the picture's background is.
void AppendLayerColors(FileImage& image, const DocumentRecord& doc, bool withBackground)
{
    for (const auto* table : {&doc.Colors1, &doc.Colors2}) {
        AppendColors(image, *table, 1, 3);
        image.push_back(withBackground ? (*table)[0] : 0);
    }
}

} // namespace

// ---- INP ----------------------------------------------------------------

ReadResult LoadINP(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::Inp;
    constexpr std::uint8_t defaults[4] = {0x00, 0x04, 0x08, 0x0C};
    SetSharedColors(doc, defaults);
    if (file != nullptr) {
        ReadScreen(*file, screen, Screen::A, TallRecords);
        ReadScreen(*file, screen, Screen::B, TallRecords);
        std::uint8_t colors[4];
        if (file->read(colors, sizeof colors) == sizeof colors)
            SetSharedColors(doc, colors);
        return NoteUnlessLayout(file->size(), {InpFileBytes, InpFileBytes - 4}, "INP");
    }
    return {};
}

FileImage SaveINP(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen)
{
    EncodeLayers(bitmap, screen, TallRecords);
    FileImage image;
    image.reserve(2 * TallRecords * RecordBytes + 4);
    AppendScreen(image, screen, Screen::A, TallRecords);
    AppendScreen(image, screen, Screen::B, TallRecords);
    AppendColors(image, doc.Colors1, 0, 4);
    return image;
}

// ---- QWF ----------------------------------------------------------------

// The program's own format has no defaults: it is only ever read from a file,
// and registers it does not hold keep what the driver left in the tables.
ReadResult LoadQWF(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::Qwf;
    if (file == nullptr)
        return {};
    std::uint8_t header[QwfHeaderBytes];
    if (file->read(header, sizeof header) >= 4)
        SetSharedColors(doc, header);
    ReadScreen(*file, screen, Screen::A, TallRecords);
    file->seek(QwfScreenBOffset + QwfHeaderBytes);
    ReadScreen(*file, screen, Screen::B, TallRecords);
    return NoteUnlessLayout(file->size(), {QwfTablesOffset + 4 * QwfTableBytes}, "QWF");
}

// Each screen sits behind a 16-byte header, the second one at 8 KB; the four
// constant tables at the end are never read back.
FileImage SaveQWF(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen)
{
    EncodeLayers(bitmap, screen, TallRecords);
    FileImage image;
    image.reserve(QwfTablesOffset + 4 * QwfTableBytes);
    AppendColors(image, doc.Colors1, 0, 4);
    AppendFill(image, QwfHeaderBytes - 4, 0xFF);
    AppendScreen(image, screen, Screen::A, TallRecords);
    AppendFill(image, QwfScreenBOffset + QwfHeaderBytes - image.size(), 0);
    AppendScreen(image, screen, Screen::B, TallRecords);
    AppendFill(image, QwfTablesOffset - image.size(), 0);
    for (std::uint8_t value : {0x00, 0x04, 0x08, 0x0C})
        AppendFill(image, QwfTableBytes, value);
    return image;
}

// ---- RAW ----------------------------------------------------------------

// The header "XLPB" (which files of other origins replace by other bytes),
// the two screens and the two layers' registers.
constexpr std::size_t RawFileBytes = 4 + 2 * ShortRecords * RecordBytes + 8; // 15372

ReadResult LoadRAW(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::Raw;
    SetRawDefaults(doc);
    if (file == nullptr)
        return {};
    file->skip(4);
    ReadScreen(*file, screen, Screen::A, ShortRecords);
    ReadScreen(*file, screen, Screen::B, ShortRecords);
    ReadLayerColors(*file, doc);
    // Any other length may be a picture without its header, or part of one.
    return NoteUnlessLayout(file->size(), {RawFileBytes}, "RAW");
}

FileImage SaveRAW(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen)
{
    EncodeLayers(bitmap, screen, ShortRecords);
    FileImage image;
    image.reserve(4 + 2 * ShortRecords * RecordBytes + 8);
    for (char c : {'X', 'L', 'P', 'B'})
        image.push_back(static_cast<std::uint8_t>(c));
    AppendScreen(image, screen, Screen::A, ShortRecords);
    AppendScreen(image, screen, Screen::B, ShortRecords);
    AppendLayerColors(image, doc, false);
    return image;
}

// ---- MCP ----------------------------------------------------------------

ReadResult LoadMCP(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::Mcp;
    SetRawDefaults(doc);
    if (file != nullptr) {
        ReadScreen(*file, screen, Screen::A, TallRecords);
        ReadScreen(*file, screen, Screen::B, TallRecords);
        ReadLayerColors(*file, doc);
        return NoteUnlessLayout(file->size(), {2 * TallRecords * RecordBytes + 8}, "MCP");
    }
    return {};
}

FileImage SaveMCP(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen)
{
    EncodeLayers(bitmap, screen, TallRecords);
    FileImage image;
    image.reserve(2 * TallRecords * RecordBytes + 8);
    AppendScreen(image, screen, Screen::A, TallRecords);
    AppendScreen(image, screen, Screen::B, TallRecords);
    AppendLayerColors(image, doc, true);
    return image;
}

} // namespace qw
