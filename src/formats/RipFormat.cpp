// RIP pictures, stored or compressed.
#include "formats/FormatHelpers.h"
#include "formats/Formats.h"
#include "formats/RipDepack.h"
#include "formats/ScreenEncoding.h"

#include <cstring>

namespace qw {
namespace {

constexpr char RipMagic[4] = {'R', 'I', 'P', '1'};
constexpr int RipLines = 238;
constexpr int RipLayerBytes = RipLines * BytesPerLine; // 9520
constexpr int RipColorBytes = 9;

// The picture modes a RIP file may declare.
constexpr int ModeMic = 0x0E;
constexpr int ModeRaw = 0x10;
constexpr int ModeInp = 0x1E;
constexpr int ModeRip = 0x20;

struct RipHeader {
    int Mode = 0;
    bool Packed = false;
    int Lines = 0; // of each block
    std::array<std::uint8_t, 16> Colors{}; // colour bytes beyond the file's count stay 0
};

int ReadBigEndian16(ByteSource& file)
{
    const int high = file.readByte();
    return high << 8 | file.readByte();
}

void AppendBigEndian16(FileImage& image, int value)
{
    image.push_back(static_cast<std::uint8_t>(value >> 8));
    image.push_back(static_cast<std::uint8_t>(value));
}

void AppendText(FileImage& image, const char* text) { image.insert(image.end(), text, text + std::strlen(text)); }

// Reads the header after the magic. A truncated header reads its missing
// fields as 0; only the first 16 of the colour bytes are kept.
RipHeader ReadHeader(ByteSource& file)
{
    RipHeader header;
    file.skip(3);
    header.Mode = file.readByte();
    header.Packed = ReadBigEndian16(file) != 0;
    file.skip(4); // header size, width in pixels
    header.Lines = ReadBigEndian16(file);
    file.skip(1);
    const int textLength = file.readByte();
    file.skip(2 + static_cast<std::size_t>(textLength));
    const int colorCount = file.readByte();
    file.skip(3);
    const int kept = std::min(colorCount, static_cast<int>(header.Colors.size()));
    file.read(header.Colors.data(), static_cast<std::size_t>(kept));
    file.skip(static_cast<std::size_t>(colorCount - kept));
    return header;
}

bool IsSupportedMode(int mode) { return mode == ModeMic || mode == ModeRaw || mode == ModeInp || mode == ModeRip; }

// Copies what fits of count bytes: nothing is read or written outside the arrays.
void CopyClamped(const ScreenBuffer& from, std::size_t fromOffset, ScreenBuffer& to, std::size_t toOffset,
                 std::size_t count)
{
    if (fromOffset >= from.size() || toOffset >= to.size())
        return;
    count = std::min({count, from.size() - fromOffset, to.size() - toOffset});
    std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(fromOffset), count,
                to.begin() + static_cast<std::ptrdiff_t>(toOffset));
}

// The unpacked data is two blocks of H lines, A then B; the first layer takes
// block A and the second block B.
void SplitBlocks(ScreenMemory& screen, std::size_t blockBytes)
{
    CopyClamped(screen.DepackOutput, 0, screen.LayerData1, 0, blockBytes);
    CopyClamped(screen.DepackOutput, blockBytes, screen.LayerData2, 0, blockBytes);
}

// Blocks A and B of a raw-mode file are the two Atari screens; each layer
// takes the even lines of one screen and the odd lines of the other.
void InterleaveScreens(ScreenMemory& screen, int lines, std::size_t blockBytes)
{
    const auto lineOffset = [](int line) { return static_cast<std::size_t>(line) * BytesPerLine; };
    for (int k = 0; k < lines / 2; ++k) {
        const int even = 2 * k;
        const int odd = even + 1;
        CopyClamped(screen.DepackOutput, blockBytes + lineOffset(even), screen.LayerData1, lineOffset(even), BytesPerLine);
        CopyClamped(screen.DepackOutput, lineOffset(odd), screen.LayerData1, lineOffset(odd), BytesPerLine);
        CopyClamped(screen.DepackOutput, lineOffset(even), screen.LayerData2, lineOffset(even), BytesPerLine);
        CopyClamped(screen.DepackOutput, blockBytes + lineOffset(odd), screen.LayerData2, lineOffset(odd), BytesPerLine);
    }
}

// Takes the picture data that follows the header into the two layers; false
// when packed data cannot be unpacked.
bool ReadPictureData(ScreenMemory& screen, ByteSource& file, const RipHeader& header)
{
    screen.UnpackBuffer.fill(0);
    screen.clearLayers();
    const std::size_t count = ReadInto(file, screen.UnpackBuffer, 0, ScreenMemorySize);
    if (!header.Packed)
        screen.DepackOutput = screen.UnpackBuffer;
    else if (!UnpackRip(screen.UnpackBuffer, count, screen.DepackOutput))
        return false;

    const std::size_t blockBytes = static_cast<std::size_t>(header.Lines) * BytesPerLine;
    SplitBlocks(screen, blockBytes);
    if (header.Mode == ModeRaw)
        InterleaveScreens(screen, header.Lines, blockBytes);
    return true;
}

// Sets the kind and the colours that a file's mode calls for.
void ApplyMode(DocumentRecord& doc, const RipHeader& header)
{
    const auto& c = header.Colors;
    switch (header.Mode) {
    case ModeMic:
        doc.Type = PictureType::Mic;
        SetColors(doc.Colors1, {c[7], c[4], c[5], c[6]});
        break;
    case ModeRaw:
        doc.Type = PictureType::Raw;
        SetColors(doc.Colors1, {c[0], c[1], c[2], c[3]});
        SetColors(doc.Colors2, {c[4], c[5], c[6], c[7]});
        break;
    case ModeInp:
        doc.Type = PictureType::Inp;
        SetColors(doc.Colors1, {c[7], c[4], c[5], c[6]});
        SetColors(doc.Colors2, {c[7], c[4], c[5], c[6]});
        break;
    case ModeRip:
        doc.Colors1 = c;
        break;
    }
}


} // namespace

ReadResult LoadRIP(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file)
{
    doc.Type = PictureType::Rip;
    SetColors(doc.Colors1, {0x00, 0x10, 0x30, 0x50, 0x70, 0x90, 0xB0, 0xD0, 0xF0});
    SetRamp(doc.Colors2, 1);
    if (file == nullptr)
        return {};

    std::uint8_t magic[4] = {};
    file->read(magic, sizeof magic);
    if (!std::equal(std::begin(magic), std::end(magic), RipMagic))
        return Refusal("Load RIP", "Incorrect header for this file type.");
    const RipHeader header = ReadHeader(*file);
    if (!IsSupportedMode(header.Mode)) {
        return Refusal("Load RIP", "This RIP file uses a picture mode the editor does not support.");
    }
    // A blank picture would pass a damaged file off as an empty one.
    if (!ReadPictureData(screen, *file, header))
        return Refusal("Load RIP", "This packed RIP file is damaged: its picture data cannot be unpacked.");
    ApplyMode(doc, header);
    return {};
}

FileImage SaveRIP(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen)
{
    // The first layer's two-column pixels are shown one picture column to the
    // right, so they are sampled there.
    EncodeLayer(bitmap, screen.LayerData2, RipLines, LayerField::NibbleLow);
    EncodeLayer(bitmap, screen.LayerData1, RipLines, LayerField::NibbleHigh, 2);

    FileImage image;
    image.reserve(24 + RipColorBytes + 2 * RipLayerBytes);
    AppendText(image, "RIP1.0 ");
    image.push_back(ModeRip);
    AppendBigEndian16(image, 0); // stored, not packed
    AppendBigEndian16(image, 33); // header size
    AppendBigEndian16(image, 80); // width in pixels
    AppendBigEndian16(image, RipLines);
    image.push_back(0);
    image.push_back(0); // no text
    AppendText(image, "T:");
    image.push_back(RipColorBytes);
    AppendText(image, "CM:");
    AppendColors(image, doc.Colors1, 0, RipColorBytes);
    Append(image, screen.LayerData1, 0, RipLayerBytes);
    Append(image, screen.LayerData2, 0, RipLayerBytes);
    return image;
}

} // namespace qw
