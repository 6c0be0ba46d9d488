#include "convert/IndexedPicture.h"
#include "convert/PictureDamage.h"
#include "support/Greys.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qw::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Reader = std::function<IndexedLoad(std::span<const std::uint8_t>)>;

void PutLittleEndian(Bytes& out, unsigned value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

// An 8-bit Windows bitmap with an information header, rows padded to four
// bytes, stored bottom up unless topDown.
Bytes Bmp(int width, int height, const std::vector<Color>& palette, const Bytes& rowsTopFirst, bool topDown = false)
{
    const int stride = (width + 3) & ~3;
    const unsigned dataOffset = 14 + 40 + 4 * static_cast<unsigned>(palette.size());
    Bytes out = {'B', 'M'};
    PutLittleEndian(out, dataOffset + static_cast<unsigned>(stride * height), 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, dataOffset, 4);
    for (unsigned field : {40u, static_cast<unsigned>(width), static_cast<unsigned>(topDown ? -height : height)})
        PutLittleEndian(out, field, 4);
    PutLittleEndian(out, 1, 2); // planes
    PutLittleEndian(out, 8, 2); // bits per pixel
    for (unsigned field : {0u, static_cast<unsigned>(stride * height), 0u, 0u,
                           static_cast<unsigned>(palette.size()), 0u})
        PutLittleEndian(out, field, 4);
    for (Color entry : palette)
        out.insert(out.end(), {static_cast<std::uint8_t>(BlueOf(entry)), static_cast<std::uint8_t>(GreenOf(entry)),
                               static_cast<std::uint8_t>(RedOf(entry)), 0});
    for (int i = 0; i < height; ++i) {
        const int y = topDown ? i : height - 1 - i;
        out.insert(out.end(), rowsTopFirst.begin() + y * width, rowsTopFirst.begin() + (y + 1) * width);
        out.insert(out.end(), static_cast<std::size_t>(stride - width), 0);
    }
    return out;
}

Bytes Encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return Bytes(buffer.data().begin(), buffer.data().end());
}

QImage IndexedImage(int width, int height, const std::vector<Color>& palette, const Bytes& indices)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (Color entry : palette)
        table.append(qRgb(RedOf(entry), GreenOf(entry), BlueOf(entry)));
    image.setColorTable(table);
    for (int y = 0; y < height; ++y)
        std::copy_n(indices.begin() + y * width, width, image.scanLine(y));
    return image;
}

// ---- GIF fixtures ---------------------------------------------------------

struct Code {
    int Value;
    int Width; // bits
};

Bytes PackCodes(const std::vector<Code>& codes)
{
    Bytes out;
    unsigned bits = 0;
    int count = 0;
    for (const Code& code : codes) {
        bits |= static_cast<unsigned>(code.Value) << count;
        count += code.Width;
        for (; count >= 8; count -= 8, bits >>= 8)
            out.push_back(static_cast<std::uint8_t>(bits));
    }
    if (count > 0)
        out.push_back(static_cast<std::uint8_t>(bits));
    return out;
}

// Every index sent as itself with a code size of 8: nine-bit codes, and a
// clear code before the table would grow to ten bits.
std::vector<Code> LiteralCodes(const Bytes& indices)
{
    std::vector<Code> codes = {{256, 9}};
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0 && i % 254 == 0)
            codes.push_back({256, 9});
        codes.push_back({indices[i], 9});
    }
    codes.push_back({257, 9});
    return codes;
}

// Table sizes are powers of two from 2 to 256 entries.
int TableBits(const std::vector<Color>& table)
{
    int bits = 1;
    while ((1u << bits) < table.size())
        ++bits;
    return bits;
}

// A colour table padded with black to its power of two.
void PutTable(Bytes& out, const std::vector<Color>& table)
{
    if (table.empty())
        return;
    for (std::size_t i = 0; i < std::size_t{1} << TableBits(table); ++i) {
        const Color entry = i < table.size() ? table[i] : 0;
        out.insert(out.end(), {static_cast<std::uint8_t>(RedOf(entry)), static_cast<std::uint8_t>(GreenOf(entry)),
                               static_cast<std::uint8_t>(BlueOf(entry))});
    }
}

struct GifLayout {
    int Width = 1;
    int Height = 1;
    std::vector<Color> Global;
    std::vector<Color> Local;
    bool Interlaced = false;
    int MinimumCodeSize = 8;
    std::vector<Code> Codes;
};

Bytes Gif(const GifLayout& layout)
{
    Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
    PutLittleEndian(out, static_cast<unsigned>(layout.Width), 2);
    PutLittleEndian(out, static_cast<unsigned>(layout.Height), 2);
    out.push_back(layout.Global.empty() ? 0 : static_cast<std::uint8_t>(0x80 | (TableBits(layout.Global) - 1)));
    out.insert(out.end(), {0, 0});
    PutTable(out, layout.Global);
    out.insert(out.end(), {0x21, 0xF9, 4, 0, 0, 0, 0, 0}); // an extension to skip
    out.push_back(0x2C);
    for (unsigned field : {0u, 0u, static_cast<unsigned>(layout.Width), static_cast<unsigned>(layout.Height)})
        PutLittleEndian(out, field, 2);
    int flags = layout.Interlaced ? 0x40 : 0;
    if (!layout.Local.empty())
        flags |= 0x80 | (TableBits(layout.Local) - 1);
    out.push_back(static_cast<std::uint8_t>(flags));
    PutTable(out, layout.Local);
    out.push_back(static_cast<std::uint8_t>(layout.MinimumCodeSize));
    const Bytes data = PackCodes(layout.Codes);
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, data.size() - at);
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                   data.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    out.insert(out.end(), {0, 0x3B});
    return out;
}

Bytes Patched(Bytes bytes, std::size_t at, std::initializer_list<std::uint8_t> values)
{
    for (std::uint8_t value : values)
        bytes[at++] = value;
    return bytes;
}

// The first frame whole, then a second one that breaks off in its header
// where the trailer would be.
Bytes WithCutSecondFrame(Bytes gif)
{
    gif.back() = 0x2C;
    gif.insert(gif.end(), {0, 0, 0});
    return gif;
}

// ---- Shared fixtures --------------------------------------------------------

// 256 entries, with the filler repeats of an exported palette.
std::vector<Color> PaletteWithRepeats()
{
    std::vector<Color> palette(256, MakeColor(1, 2, 3));
    for (int i = 0; i < 256; i += 3)
        palette[i] = MakeColor(i, 255 - i, i / 2);
    return palette;
}

// Indices i * step, modulo the number of entries.
Bytes Ramp(int count, int step = 1, int entries = 256)
{
    Bytes indices(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        indices[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * step % entries);
    return indices;
}

QImage Filled(QImage image)
{
    image.fill(Qt::darkCyan);
    return image;
}

struct DecodeCase {
    const char* Name;
    Bytes File;
    Reader Read;
    int Width;
    int Height;
    Bytes Indices;
    std::vector<Color> Palette;
};

void ExpectPicture(const DecodeCase& c)
{
    const IndexedLoad load = c.Read(c.File);
    ASSERT_TRUE(load.Picture.has_value()) << c.Name << ": " << load.Message;
    EXPECT_EQ(load.Picture->Width, c.Width) << c.Name;
    EXPECT_EQ(load.Picture->Height, c.Height) << c.Name;
    EXPECT_EQ(load.Picture->Indices, c.Indices) << c.Name;
    EXPECT_EQ(load.Picture->Palette, c.Palette) << c.Name;
}

std::vector<Color> GreyRamp()
{
    std::vector<Color> ramp;
    for (int level = 0; level < 256; ++level)
        ramp.push_back(Grey(level));
    return ramp;
}

TEST(IndexedPictureRead, KeepsTheFilesIndicesAndPaletteEntriesExactly)
{
    const std::vector<Color> repeats = PaletteWithRepeats();
    std::vector<Color> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.push_back(MakeColor(16 * i, 0, 0));
    const std::vector<Color> five = {Grey(9), Grey(9), MakeColor(200, 0, 0), Grey(9), MakeColor(0, 0, 90)};
    const Bytes rows5x3 = {0, 3, 255, 7, 6, 100, 101, 102, 103, 104, 200, 1, 2, 3, 4};
    const Bytes wide = Ramp(600, 7);
    const Bytes interlacedStored = {0, 8, 4, 2, 6, 1, 3, 5, 7}; // each row holds its own number
    const std::vector<Color> blackWhite = {Grey(0), Grey(255)};
    const Bytes twoPixels = Gif({2, 1, blackWhite, {}, false, 8, LiteralCodes({1, 0})});

    const std::vector<DecodeCase> cases = {
        {"BMP bottom up, padded rows", Bmp(5, 3, repeats, rows5x3), ReadIndexedBmp, 5, 3, rows5x3, repeats},
        {"BMP top down", Bmp(5, 3, repeats, rows5x3, true), ReadIndexedBmp, 5, 3, rows5x3, repeats},
        {"BMP with a 16-entry palette", Bmp(4, 1, sixteen, {15, 0, 3, 9}), ReadIndexedBmp, 4, 1, {15, 0, 3, 9},
         sixteen},
        {"PNG with a palette", Encoded(IndexedImage(5, 3, five, Ramp(15, 2, 5)), "PNG"), ReadIndexedPng, 5, 3,
         Ramp(15, 2, 5), five},
        {"PNG of grey levels", Encoded(QImage(Ramp(6, 40).data(), 3, 2, 3, QImage::Format_Grayscale8), "PNG"),
         ReadIndexedPng, 3, 2, Ramp(6, 40), GreyRamp()},
        {"GIF of literal codes across clear codes", Gif({300, 2, repeats, {}, false, 8, LiteralCodes(wide)}),
         ReadIndexedGif, 300, 2, wide, repeats},
        // Codes that stand for strings, one of them (7) used in the step that
        // defines it, and the code width growing from 3 to 4 bits after the
        // table reaches 8 entries.
        {"GIF of string codes", Gif({5, 2, {}, five, false, 2, {{4, 3}, {1, 3}, {6, 3}, {7, 3}, {8, 4}, {5, 4}}}),
         ReadIndexedGif, 5, 2, Bytes(10, 1), {five[0], five[1], five[2], five[3], five[4], 0, 0, 0}},
        {"GIF interlaced, local table over the global one",
         Gif({1, 9, repeats, sixteen, true, 8, LiteralCodes(interlacedStored)}), ReadIndexedGif, 1, 9, Ramp(9),
         sixteen},
        // A 1 x 1 screen, the image placed at (50, 60).
        {"GIF frame larger than its screen and off it",
         Patched(Patched(twoPixels, 6, {1, 0, 1, 0}), 28, {50, 0, 60, 0}), ReadIndexedGif, 2, 1, {1, 0}, blackWhite},
        {"GIF whose second frame is cut off", WithCutSecondFrame(twoPixels), ReadIndexedGif, 2, 1, {1, 0}, blackWhite},
    };
    for (const DecodeCase& c : cases)
        ExpectPicture(c);
}

struct RefusalCase {
    const char* Name;
    Bytes File;
    Reader Read;
    std::string Message; // empty: any reason other than the bit depth
};

TEST(IndexedPictureRead, RefusesWhatIsNotAnEightBitIndexedPicture)
{
    const Bytes bmp = Bmp(4, 2, {Grey(0), Grey(255)}, Bytes(8, 1));
    const Bytes png = Encoded(IndexedImage(4, 2, {Grey(0), Grey(255)}, Bytes(8, 1)), "PNG");
    const Bytes gif = Gif({2, 1, {Grey(0), Grey(255)}, {}, false, 8, LiteralCodes({0, 1})});
    const Bytes coreHeader4Bits = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 4, 0, 2, 0, 1, 0, 4, 0};
    const std::string eight = OnlyEightBitsMessage;

    const std::vector<RefusalCase> cases = {
        {"BMP of 1 bit", Patched(bmp, 28, {1}), ReadIndexedBmp, eight},
        {"BMP of 4 bits", Patched(bmp, 28, {4}), ReadIndexedBmp, eight},
        {"BMP of 24 bits", Patched(bmp, 28, {24}), ReadIndexedBmp, eight},
        {"BMP with the oldest header, 4 bits", coreHeader4Bits, ReadIndexedBmp, eight},
        {"PNG of 24-bit colour", Encoded(Filled(QImage(4, 2, QImage::Format_RGB888)), "PNG"), ReadIndexedPng, eight},
        {"PNG palette of 4 bits", Patched(png, 24, {4, 3}), ReadIndexedPng, eight},
        {"PNG grey of 16 bits", Patched(png, 24, {16, 0}), ReadIndexedPng, eight},
        {"PNG grey with alpha", Patched(png, 24, {8, 4}), ReadIndexedPng, eight},
        {"BMP of hostile size", Patched(bmp, 18, {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F}), ReadIndexedBmp,
         ""},
        {"PNG of hostile size", Patched(png, 16, {0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF}), ReadIndexedPng,
         ""},
        {"GIF of hostile size", Patched(gif, 32, {0xFF, 0xFF, 0xFF, 0xFF}), ReadIndexedGif, ""},
        {"GIF without a colour table", Gif({2, 1, {}, {}, false, 8, LiteralCodes({0, 1})}), ReadIndexedGif, ""},
        {"GIF without an image", Patched(gif, 19, {0x3B}), ReadIndexedGif, ""},
        {"GIF with a code size above 8", Patched(gif, 37, {9}), ReadIndexedGif, ""},
        {"GIF of no pixels", Gif({0, 1, {Grey(0), Grey(255)}, {}, false, 8, LiteralCodes({})}), ReadIndexedGif, ""},
        {"GIF whose codes end before its last pixel",
         Gif({2, 1, {Grey(0), Grey(255)}, {}, false, 8, LiteralCodes({0})}), ReadIndexedGif, DamagedPictureMessage},
        {"GIF with a code its table cannot hold yet",
         Gif({2, 1, {Grey(0), Grey(255)}, {}, false, 8, {{256, 9}, {300, 9}, {257, 9}}}), ReadIndexedGif,
         DamagedPictureMessage},
        {"BMP read as PNG", bmp, ReadIndexedPng, ""},
        {"PNG read as GIF", png, ReadIndexedGif, ""},
        {"GIF read as BMP", gif, ReadIndexedBmp, ""},
    };
    for (const RefusalCase& c : cases) {
        const IndexedLoad load = c.Read(c.File);
        EXPECT_FALSE(load.Picture.has_value()) << c.Name;
        if (c.Message.empty())
            EXPECT_TRUE(!load.Message.empty() && load.Message != eight) << c.Name << ": " << load.Message;
        else
            EXPECT_EQ(load.Message, c.Message) << c.Name;
    }
}

// A cut anywhere gives a reason or a picture whose pixels are all there:
// nothing is read outside the bytes given. (The toolkit's PNG decoder says
// "Read Error" on the console for each cut it meets.)
TEST(IndexedPictureRead, SurvivesFilesCutAnywhere)
{
    const std::vector<Color> palette = {Grey(0), Grey(90), Grey(180), Grey(90)};
    const Bytes indices = Ramp(35, 3, 4);
    const std::vector<std::pair<Bytes, Reader>> files = {
        {Bmp(7, 5, palette, indices), ReadIndexedBmp},
        {Encoded(IndexedImage(7, 5, palette, indices), "PNG"), ReadIndexedPng},
        {Gif({7, 5, palette, {}, true, 8, LiteralCodes(indices)}), ReadIndexedGif},
    };
    for (const auto& [file, read] : files) {
        for (std::size_t length = 0; length < file.size(); ++length) {
            const IndexedLoad load = read(std::span(file.data(), length));
            if (load.Picture)
                EXPECT_EQ(load.Picture->Indices.size(),
                          static_cast<std::size_t>(load.Picture->Width * load.Picture->Height));
            else
                EXPECT_FALSE(load.Message.empty());
        }
    }
}

} // namespace
} // namespace qw::test
