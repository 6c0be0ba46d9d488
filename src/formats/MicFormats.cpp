// Single-layer formats: MIC, PIC (read only), GR9, G10 and G11.
#include "formats/FormatHelpers.h"
#include "formats/Formats.h"
#include "formats/ScreenEncoding.h"

namespace qw {
namespace {

constexpr int ScreenLines = 192;
constexpr int ScreenBytes = ScreenLines * BytesPerLine; // 7680
constexpr int G10ColorCount = 9;
constexpr int G10FileBytes = ScreenBytes + G10ColorCount;

// MIC, GR9, G10 and G11 files are read whole, screen memory first. Returns
// the count read.
std::size_t ReadWholeScreen(ScreenMemory& screen, ByteSource& file)
{
    return ReadInto(file, screen.LayerData1, 0, ScreenMemorySize);
}

// The lines of a file of n screen lines of 40 bytes followed by colorBytes
// colour bytes, n from 1 to MaxScreenLines; 0 for a file of another length.
int LinesOfLayout(std::size_t fileBytes, int colorBytes)
{
    const auto colors = static_cast<std::size_t>(colorBytes);
    if (fileBytes <= colors || (fileBytes - colors) % BytesPerLine != 0)
        return 0;
    const std::size_t lines = (fileBytes - colors) / BytesPerLine;
    return lines <= MaxScreenLines ? static_cast<int>(lines) : 0;
}

ReadResult WithLines(int lines)
{
    ReadResult result;
    result.Height = lines;
    return result;
}

// How the files of a single-screen kind are laid out, for the note on a file
// that is none of them.
struct ScreenFileKind {
    const char* Name;
    int ColorBytes;
    bool ColorsOptional; // the colour bytes may be left out (MIC)
};

// The note on a file whose length is no layout of its kind: it was read as
// a picture of the standard 192 lines from its first bytes, and what it held
// for colours is said.
ReadResult NoLayoutRead(const ScreenFileKind& kind, std::size_t fileBytes, bool colorsFromLastBytes)
{
    ReadResult result;
    result.NoLayout = true;
    result.Caption = std::string("Load ") + kind.Name;
    std::string read = fileBytes >= static_cast<std::size_t>(ScreenBytes) ? "the first 192 lines were read"
                                                                          : "it was read as a picture of 192 lines";
    if (kind.ColorBytes > 0)
        read += colorsFromLastBytes ? ", with its last " + std::to_string(kind.ColorBytes) + " bytes as the colours"
                                    : ", with the default colours";
    std::string layout = "n \u00d7 40 screen bytes for n lines up to " + std::to_string(MaxScreenLines);
    if (kind.ColorBytes > 0) {
        layout += ", then " + std::to_string(kind.ColorBytes) + " colour bytes";
        if (kind.ColorsOptional)
            layout += " or none";
    }
    result.Message = GroupedDigits(fileBytes) + " bytes is not a " + kind.Name + " layout; " + read + ". (A " +
                     kind.Name + " file holds " + layout + ".)";
    return result;
}

// The lines a single-screen file of a picture holds: a picture of these
// kinds keeps its own, up to MaxScreenLines; one of another kind written as
// them gets the standard 192, as it always has.
int FileLines(const DocumentRecord& doc)
{
    return IsOneScreenKind(doc.Type) ? std::clamp(doc.Height, 1, MaxScreenLines) : ScreenLines;
}

// GR9, G10 and G11 pictures saved as Atari executables: the first segment
// holds segmentLength bytes, the screen and then any colours, and only it is
// read. Returns false, having read nothing, for any other file.
bool ReadExecutableScreen(ScreenMemory& screen, ByteSource& file, int segmentLength)
{
    if (!EnterExecutableSegment(file, segmentLength))
        return false;
    ReadInto(file, screen.LayerData1, 0, segmentLength);
    return true;
}

// The last count bytes read, or nothing when the file was shorter than that:
// a file too short to hold its colour block keeps the default colours.
const std::uint8_t* LastBytes(const ScreenMemory& screen, std::size_t bytesRead, std::size_t count)
{
    return bytesRead >= count ? screen.LayerData1.data() + bytesRead - count : nullptr;
}

FileImage ScreenImage(const ScreenMemory& screen, int lines)
{
    FileImage image;
    image.reserve(static_cast<std::size_t>(lines * BytesPerLine + G10ColorCount));
    Append(image, screen.LayerData1, 0, lines * BytesPerLine);
    return image;
}

// ---- PIC ----------------------------------------------------------------

constexpr std::uint8_t PicMagic[4] = {0xFF, 0x80, 0xC9, 0xC7};
constexpr int PicHeaderSize = 22;
constexpr int UnpackedLineStride = 48;

// Places the bytes a PIC stream emits, by its compression mode, into
// lines 48 bytes apart of the unpack buffer.
class PicPlacer {
public:
    PicPlacer(ScreenBuffer& out, int mode, int width, int height) : out_(out), mode_(mode), width_(width), height_(height)
    {
        gathered_.reserve(static_cast<std::size_t>(mode == 1 ? height : width));
    }

    // False once nothing more can be stored, so a decoder may stop early.
    bool wantsMore() const
    {
        if (mode_ == 1)
            return height_ >= 2 && column_ < UnpackedLineStride;
        return width_ > 0 && line_ < std::min(height_, ScreenLines);
    }

    void emit(std::uint8_t byte)
    {
        gathered_.push_back(byte);
        if (mode_ == 1 && static_cast<int>(gathered_.size()) == height_)
            storeColumn();
        else if (mode_ == 2 && static_cast<int>(gathered_.size()) == width_)
            storeLine();
    }

private:
    void storeColumn()
    {
        const int half = height_ / 2;
        for (int i = 0; i < half; ++i) {
            put(2 * i, column_, gathered_[i]);
            put(2 * i + 1, column_, gathered_[half + i]);
        }
        ++column_;
        gathered_.clear();
    }

    void storeLine()
    {
        for (int i = 0; i < width_; ++i)
            put(line_, i, gathered_[i]);
        ++line_;
        gathered_.clear();
    }

    void put(int line, int column, std::uint8_t byte)
    {
        if (line < ScreenLines && column < UnpackedLineStride)
            out_[line * UnpackedLineStride + column] = byte;
    }

    ScreenBuffer& out_;
    int mode_;
    int width_;
    int height_;
    int column_ = 0;
    int line_ = 0;
    std::vector<std::uint8_t> gathered_;
};

int BigEndian16(const std::uint8_t* bytes) { return bytes[0] << 8 | bytes[1]; }

// Run-length records: below 128 a run of one byte, from 128 literal bytes;
// a count of 0 is followed by a big-endian count, where 0 stands for 65536.
void DecodePicStream(const std::uint8_t* data, std::size_t size, PicPlacer& placer)
{
    std::size_t pos = 0;
    auto next = [&]() -> int { return pos < size ? data[pos++] : -1; };
    auto count = [&](int shortCount) -> long {
        if (shortCount != 0)
            return shortCount;
        const int high = next();
        const int low = next();
        if (high < 0 || low < 0)
            return -1;
        const long value = high << 8 | low;
        return value == 0 ? 65536 : value;
    };
    while (pos < size && placer.wantsMore()) {
        const int control = next();
        const bool literal = control >= 128;
        const long n = count(literal ? control - 128 : control);
        if (n < 0)
            return;
        if (literal) {
            for (long i = 0; i < n && pos < size && placer.wantsMore(); ++i)
                placer.emit(data[pos++]);
        } else {
            const int value = next();
            if (value < 0)
                return;
            for (long i = 0; i < n && placer.wantsMore(); ++i)
                placer.emit(static_cast<std::uint8_t>(value));
        }
    }
}


} // namespace

// ---- MIC ----------------------------------------------------------------

// Files of these lengths, as other programs wrote them, hold the registers
// in hardware order right after the screen, then a spare byte (7,685) or
// padding (15,872).
constexpr std::size_t MicHardwareOrderLengths[] = {ScreenBytes + 5, 15872};
constexpr ScreenFileKind MicFile{"MIC", 4, true};

ReadResult LoadMIC(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::Mic;
    SetColors(doc.Colors1, {0x00, 0x2E, 0x5C, 0x8A});
    if (file == nullptr)
        return {};
    const std::size_t fileBytes = file->size();
    const std::size_t count = ReadWholeScreen(screen, *file);
    // A file of whole screen lines is the common variant without colour
    // bytes: its last bytes are pixels, so the default colours stay.
    if (const int lines = LinesOfLayout(fileBytes, 0))
        return WithLines(lines);
    if (const int lines = LinesOfLayout(fileBytes, MicFile.ColorBytes)) {
        const std::uint8_t* colors = screen.LayerData1.data() + lines * BytesPerLine;
        std::copy(colors, colors + 4, doc.Colors1.begin());
        return WithLines(lines);
    }
    if (std::ranges::find(MicHardwareOrderLengths, fileBytes) != std::end(MicHardwareOrderLengths)) {
        SetHardwareOrderColors(doc.Colors1, screen.LayerData1.data() + ScreenBytes);
        return {};
    }
    // Bytes past what the screen memory holds are not the file's last ones.
    const std::uint8_t* colors = count == fileBytes ? LastBytes(screen, count, 4) : nullptr;
    if (colors != nullptr)
        std::copy(colors, colors + 4, doc.Colors1.begin());
    return NoLayoutRead(MicFile, fileBytes, colors != nullptr);
}

FileImage SaveMIC(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen)
{
    // A picture read from a narrow or wide PIC file keeps its own line length
    // in screen memory, so that a render after this encode shows it whole;
    // the file always has 40 bytes per line.
    const int lineBytes = std::clamp(doc.Width / 4, 1, 48);
    const int lines = FileLines(doc);
    EncodeLayer(bitmap, screen.LayerData1, lines, LayerField::TwoBitHigh, 0, lineBytes);
    FileImage image;
    image.reserve(static_cast<std::size_t>(lines * BytesPerLine + 4));
    for (int y = 0; y < lines; ++y) {
        const int kept = std::min(lineBytes, BytesPerLine);
        Append(image, screen.LayerData1, y * lineBytes, kept);
        AppendFill(image, BytesPerLine - kept, 0);
    }
    AppendColors(image, doc.Colors1, 0, 4);
    return image;
}

// ---- PIC ----------------------------------------------------------------

ReadResult LoadPIC(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::Mic;
    SetColors(doc.Colors1, {0x00, 0x04, 0x08, 0x0C});
    if (file == nullptr)
        return {};

    std::uint8_t header[PicHeaderSize] = {};
    file->read(header, PicHeaderSize);
    if (!std::equal(std::begin(PicMagic), std::end(PicMagic), header))
        return Refusal("Load PIC", "Incorrect header for this file type.");
    const int lineBytes = BigEndian16(header + 9);
    if (lineBytes != 32 && lineBytes != 40 && lineBytes != 48)
        return Refusal("Load PIC", "This PIC file has a line length other than 32, 40 or 48 bytes.");

    int headerLength = header[4] | header[5] << 8;
    if (headerLength == 0 || headerLength > 1024)
        headerLength = 26;
    file->skip(static_cast<std::size_t>(std::max(0, headerLength - 21)));
    std::vector<std::uint8_t> packed(ScreenMemorySize);
    packed.resize(file->read(packed.data(), packed.size()));

    ScreenBuffer& unpacked = screen.UnpackBuffer;
    unpacked.fill(0);
    const int mode = header[7];
    if (mode == 1 || mode == 2) {
        PicPlacer placer(unpacked, mode, lineBytes, BigEndian16(header + 11));
        DecodePicStream(packed.data(), packed.size(), placer);
    }
    doc.Colors1[0] = header[17];
    std::copy(header + 13, header + 16, doc.Colors1.begin() + 1);
    for (int y = 0; y < ScreenLines; ++y)
        std::copy_n(unpacked.begin() + y * UnpackedLineStride, lineBytes, screen.LayerData1.begin() + y * lineBytes);

    ReadResult result;
    result.Width = 4 * lineBytes;
    return result;
}

// ---- GR9 ----------------------------------------------------------------

constexpr ScreenFileKind Gr9File{"GR9", 4, false};

// Only the hue of the first colour byte counts.
void SetGr9Colors(DocumentRecord& doc, const std::uint8_t* colors)
{
    doc.Colors1[0] = colors[0] & 0xF0;
    std::copy(colors + 1, colors + 4, doc.Colors1.begin() + 1);
}

ReadResult LoadGR9(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::Gr9;
    SetRamp(doc.Colors2, 1);
    if (file == nullptr)
        return {};
    if (ReadExecutableScreen(screen, *file, ScreenBytes)) {
        // The executable holds no colours: the picture is grey, as a new one.
        SetColors(doc.Colors1, {0, 0, 0, 0});
        return {};
    }
    const std::size_t fileBytes = file->size();
    const std::size_t count = ReadWholeScreen(screen, *file);
    if (const int lines = LinesOfLayout(fileBytes, Gr9File.ColorBytes)) {
        SetGr9Colors(doc, screen.LayerData1.data() + lines * BytesPerLine);
        return WithLines(lines);
    }
    const std::uint8_t* colors = count == fileBytes ? LastBytes(screen, count, 4) : nullptr;
    if (colors != nullptr)
        SetGr9Colors(doc, colors);
    return NoLayoutRead(Gr9File, fileBytes, colors != nullptr);
}

FileImage SaveGR9(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen)
{
    const int lines = FileLines(doc);
    EncodeLayer(bitmap, screen.LayerData1, lines, LayerField::NibbleLow);
    FileImage image = ScreenImage(screen, lines);
    AppendColors(image, doc.Colors1, 0, 4);
    return image;
}

// ---- G10 ----------------------------------------------------------------

constexpr ScreenFileKind G10File{"G10", G10ColorCount, false};

ReadResult LoadG10(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::G10;
    SetRamp(doc.Colors1, 28, G10ColorCount);
    if (file == nullptr)
        return {};
    if (ReadExecutableScreen(screen, *file, G10FileBytes)) {
        const std::uint8_t* colors = screen.LayerData1.data() + ScreenBytes;
        std::copy(colors, colors + G10ColorCount, doc.Colors1.begin());
        return {};
    }
    const std::size_t fileBytes = file->size();
    const std::size_t count = ReadWholeScreen(screen, *file);
    if (const int lines = LinesOfLayout(fileBytes, G10File.ColorBytes)) {
        const std::uint8_t* colors = screen.LayerData1.data() + lines * BytesPerLine;
        std::copy(colors, colors + G10ColorCount, doc.Colors1.begin());
        return WithLines(lines);
    }
    const std::uint8_t* colors = count == fileBytes ? LastBytes(screen, count, G10ColorCount) : nullptr;
    if (colors != nullptr)
        std::copy(colors, colors + G10ColorCount, doc.Colors1.begin());
    return NoLayoutRead(G10File, fileBytes, colors != nullptr);
}

FileImage SaveG10(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen)
{
    const int lines = FileLines(doc);
    EncodeLayer(bitmap, screen.LayerData1, lines, LayerField::NibbleHigh);
    FileImage image = ScreenImage(screen, lines);
    AppendColors(image, doc.Colors1, 0, G10ColorCount);
    return image;
}

// ---- G11 ----------------------------------------------------------------

constexpr ScreenFileKind G11File{"G11", 0, false};

ReadResult LoadG11(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::G11;
    doc.Colors1[0] = 0;
    SetRamp(doc.Colors2, 16);
    if (file == nullptr || ReadExecutableScreen(screen, *file, ScreenBytes))
        return {};
    const std::size_t fileBytes = file->size();
    ReadWholeScreen(screen, *file);
    if (const int lines = LinesOfLayout(fileBytes, G11File.ColorBytes))
        return WithLines(lines);
    return NoLayoutRead(G11File, fileBytes, false);
}

FileImage SaveG11(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen)
{
    const int lines = FileLines(doc);
    EncodeLayer(bitmap, screen.LayerData1, lines, LayerField::NibbleLow);
    return ScreenImage(screen, lines);
}

} // namespace qw
