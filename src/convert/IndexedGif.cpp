// GIF pictures, decoded here rather than by the toolkit: its reader hands
// back 32-bit colours, and the import needs the very indices and colour
// table of the file, filler entries and duplicates included.
#include "convert/GifBlocks.h"
#include "convert/IndexedPicture.h"

#include <algorithm>
#include <array>

namespace qw {
namespace {

constexpr int MaxCodeBits = 12;
constexpr int MaxCodes = 1 << MaxCodeBits;

IndexedLoad Refusal(std::string message)
{
    IndexedLoad load;
    load.Message = std::move(message);
    return load;
}

// Codes of a variable width, least significant bit first.
class CodeReader {
public:
    explicit CodeReader(const std::vector<std::uint8_t>& data) : data_(data) {}

    // The next code, or -1 when the data has run out.
    int read(int width)
    {
        while (bitCount_ < width) {
            if (position_ >= data_.size())
                return -1;
            bits_ |= static_cast<std::uint32_t>(data_[position_++]) << bitCount_;
            bitCount_ += 8;
        }
        const int code = static_cast<int>(bits_ & ((1u << width) - 1));
        bits_ >>= width;
        bitCount_ -= width;
        return code;
    }

private:
    const std::vector<std::uint8_t>& data_;
    std::size_t position_ = 0;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
};

// Decodes a stream of codes into at most `count` indices. A stream that ends
// early, or breaks off with a code it cannot yet know, leaves the rest 0.
std::vector<std::uint8_t> DecompressIndices(const std::vector<std::uint8_t>& data, int minimumCodeSize,
                                            std::size_t count)
{
    std::vector<std::uint8_t> out;
    out.reserve(count);
    std::array<std::uint16_t, MaxCodes> prefix{};
    std::array<std::uint8_t, MaxCodes> suffix{};
    std::array<std::uint8_t, MaxCodes> string{}; // one code's indices, last first

    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    int next = clear + 2;
    int width = minimumCodeSize + 1;
    int previous = -1;
    std::uint8_t previousFirst = 0;
    CodeReader reader(data);

    while (out.size() < count) {
        const int code = reader.read(width);
        if (code < 0 || code == end)
            break;
        if (code == clear) {
            next = clear + 2;
            width = minimumCodeSize + 1;
            previous = -1;
            continue;
        }
        if (code > next || (previous < 0 && code >= clear))
            break; // a code the table cannot hold yet: the stream is damaged

        // Spell the code out backwards; the one code not yet in the table is
        // the previous string followed by its own first index.
        int length = 0;
        int walk = code;
        if (code == next) {
            string[length++] = previousFirst;
            walk = previous;
        }
        while (walk >= clear) {
            string[length++] = suffix[walk];
            walk = prefix[walk];
        }
        string[length++] = static_cast<std::uint8_t>(walk);
        const std::uint8_t first = string[length - 1];
        for (int i = length - 1; i >= 0 && out.size() < count; --i)
            out.push_back(string[i]);

        if (previous >= 0 && next < MaxCodes) {
            prefix[next] = static_cast<std::uint16_t>(previous);
            suffix[next] = first;
            ++next;
            if (next == 1 << width && width < MaxCodeBits)
                ++width;
        }
        previous = code;
        previousFirst = first;
    }
    out.resize(count, 0);
    return out;
}

// Interlaced images store every eighth row from 0, every eighth from 4,
// every fourth from 2, then every second from 1.
std::vector<int> InterlacedRowOrder(int height)
{
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(height));
    constexpr int starts[4] = {0, 4, 2, 1};
    constexpr int steps[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int row = starts[pass]; row < height; row += steps[pass])
            order.push_back(row);
    return order;
}

std::vector<std::uint8_t> Deinterlace(const std::vector<std::uint8_t>& stored, int width, int height)
{
    std::vector<std::uint8_t> rows(stored.size());
    const std::vector<int> order = InterlacedRowOrder(height);
    for (int i = 0; i < height; ++i)
        std::copy_n(stored.begin() + static_cast<std::ptrdiff_t>(i) * width, width,
                    rows.begin() + static_cast<std::ptrdiff_t>(order[static_cast<std::size_t>(i)]) * width);
    return rows;
}

} // namespace

IndexedLoad ReadIndexedGif(std::span<const std::uint8_t> bytes)
{
    GifImageBlock image = ReadGifFirstImage(bytes);
    if (!image.Problem.empty())
        return Refusal(image.Problem);
    if (image.Palette.empty())
        return Refusal("the GIF picture has no colour table");
    if (image.Width == 0 || image.Height == 0)
        return Refusal("the GIF picture has no pixels");
    if (IsTooLargeToImport(image.Width, image.Height))
        return Refusal("the GIF picture is too large to import");
    if (image.MinimumCodeSize < 1 || image.MinimumCodeSize > 8)
        return Refusal("cannot decode this GIF picture");

    IndexedPicture picture;
    picture.Width = image.Width;
    picture.Height = image.Height;
    picture.Palette = std::move(image.Palette);
    const std::size_t count = static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height);
    picture.Indices = DecompressIndices(image.Data, image.MinimumCodeSize, count);
    if (image.Interlaced)
        picture.Indices = Deinterlace(picture.Indices, picture.Width, picture.Height);
    IndexedLoad load;
    load.Picture = std::move(picture);
    return load;
}

} // namespace qw
