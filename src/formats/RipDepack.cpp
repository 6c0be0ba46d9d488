// The "PCK" decompressor of RIP pictures.
#include "formats/RipDepack.h"

#include <algorithm>

namespace qw {
namespace {

// Layout of a packed stream: magic, token count, the code lengths of the
// three alphabets, then the bit stream.
constexpr std::size_t TokenCountOffset = 8;
constexpr std::size_t LengthCodeOffset = 16;
constexpr std::size_t DistanceCodeOffset = 48;
constexpr std::size_t LiteralCodeOffset = 176;
constexpr std::size_t BitStreamOffset = 304;
constexpr int LengthSymbols = 64;
constexpr int ByteSymbols = 256;
constexpr int MinimumMatch = 2; // both distance and length symbols count from 2

int NibbleAt(const std::uint8_t* packed, int index)
{
    const std::uint8_t byte = packed[index / 2];
    return index % 2 == 0 ? byte >> 4 : byte & 15;
}

// Copies a match byte by byte, so that a copy overlapping its own output
// repeats what it has just written. Positions before the start of the output
// read as 0, like the cleared output itself: the stream's later tokens still
// land where their encoder put them.
void CopyMatch(ScreenBuffer& output, std::size_t& position, std::size_t distance, std::size_t length)
{
    for (std::size_t i = 0; i < length && position < output.size(); ++i, ++position)
        output[position] = position >= distance ? output[position - distance] : 0;
}

} // namespace

PrefixCode::PrefixCode(const std::uint8_t* packedLengths, int symbolCount)
{
    entries_.resize(static_cast<std::size_t>(symbolCount));
    for (int s = 0; s < symbolCount; ++s)
        entries_[s] = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(NibbleAt(packedLengths, s)), 0};
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const PrefixCodeEntry& a, const PrefixCodeEntry& b) { return a.Length < b.Length; });

    // Codes are handed out from the longest to the shortest, counting down
    // from all ones; each length's step is one unit at that length.
    std::uint32_t accumulator = 0;
    std::uint32_t step = 0;
    int currentLength = 0;
    for (auto entry = entries_.rbegin(); entry != entries_.rend() && entry->Length > 0; ++entry) {
        accumulator = (accumulator + step) & 0xFFFF;
        if (entry->Length != currentLength) {
            currentLength = entry->Length;
            step = 1u << (MaxBits - currentLength);
        }
        entry->Code = static_cast<std::uint16_t>(accumulator ^ 0xFFFF);
    }

    for (int length = 0; length <= MaxBits + 1; ++length)
        firstOfLength_[length] = static_cast<std::size_t>(
            std::lower_bound(entries_.begin(), entries_.end(), length,
                             [](const PrefixCodeEntry& e, int l) { return e.Length < l; }) -
            entries_.begin());
}

int PrefixCode::decode(PckBitReader& bits) const
{
    const std::uint32_t window = bits.peek16();
    for (int length = 1; length <= MaxBits; ++length) {
        const std::size_t first = firstOfLength_[length];
        const std::size_t count = firstOfLength_[length + 1] - first;
        if (count == 0)
            continue;
        // After length bits the code read so far is those bits with ones
        // below them. The codes of one length rise by one unit of that length
        // from entry to entry, so the first entry with that code is found by a
        // subtraction rather than a search.
        const int shift = MaxBits - length;
        const std::uint32_t below = (1u << shift) - 1;
        const std::uint32_t code = (window & ~below & 0xFFFF) | below;
        const std::uint32_t offset = (code - entries_[first].Code) & 0xFFFF;
        if ((offset & below) == 0 && (offset >> shift) < count) {
            bits.skip(length);
            return entries_[first + (offset >> shift)].Symbol;
        }
    }
    bits.skip(MaxBits);
    return 0;
}

bool UnpackRip(const ScreenBuffer& packed, std::size_t packedSize, ScreenBuffer& output)
{
    output.fill(0);
    packedSize = std::min(packedSize, packed.size());
    if (packedSize < 3 || packed[0] != 'P' || packed[1] != 'C' || packed[2] != 'K')
        return false;

    // A stream too short for its own header reads the missing bytes as 0.
    std::array<std::uint8_t, BitStreamOffset> header{};
    std::copy_n(packed.begin(), std::min(packedSize, header.size()), header.begin());
    const int tokenCount = header[TokenCountOffset] | header[TokenCountOffset + 1] << 8;
    const PrefixCode lengths(header.data() + LengthCodeOffset, LengthSymbols);
    const PrefixCode distances(header.data() + DistanceCodeOffset, ByteSymbols);
    const PrefixCode literals(header.data() + LiteralCodeOffset, ByteSymbols);

    PckBitReader bits(packed.data(), packedSize, BitStreamOffset);
    std::size_t position = 0;
    for (int token = 0; token < tokenCount && position < output.size(); ++token) {
        if (bits.next() == 0) {
            output[position++] = static_cast<std::uint8_t>(literals.decode(bits));
        } else {
            const std::size_t distance = static_cast<std::size_t>(distances.decode(bits) + MinimumMatch);
            const std::size_t length = static_cast<std::size_t>(lengths.decode(bits) + MinimumMatch);
            CopyMatch(output, position, distance, length);
        }
    }
    return true;
}

} // namespace qw
