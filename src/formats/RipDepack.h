#pragma once

#include "core/ScreenMemory.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qw {

// Reads bytes as a stream of bits, most significant bit first. Bits beyond
// the data read as 0, as a zero-filled buffer would give them.
class PckBitReader {
public:
    PckBitReader(const std::uint8_t* data, std::size_t size, std::size_t startByte)
        : data_(data), size_(size), position_(startByte)
    {
    }

    int next()
    {
        const int byte = position_ < size_ ? data_[position_] : 0;
        const int bit = byte >> (7 - bitInByte_) & 1;
        if (++bitInByte_ == 8) {
            bitInByte_ = 0;
            ++position_;
        }
        return bit;
    }

    // The next 16 bits, first bit in bit 15, without consuming them.
    std::uint32_t peek16() const
    {
        std::uint32_t window = 0;
        for (std::size_t i = 0; i < 3; ++i)
            window = window << 8 | (position_ + i < size_ ? data_[position_ + i] : 0);
        return window >> (8 - bitInByte_) & 0xFFFF;
    }

    void skip(int count)
    {
        const int bit = bitInByte_ + count;
        position_ += static_cast<std::size_t>(bit / 8);
        bitInByte_ = bit % 8;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_;
    int bitInByte_ = 0;
};

// One symbol of a prefix code. Code holds its bits in the top Length bits,
// with every bit below them set: the form the decoder's accumulator has after
// Length bits.
struct PrefixCodeEntry {
    std::uint8_t Symbol = 0;
    std::uint8_t Length = 0; // 0: the symbol has no code
    std::uint16_t Code = 0;
};

// A prefix code built from one 4-bit code length per symbol. Entries are kept
// sorted by length, then symbol; for a complete set of lengths the codes are
// the canonical ones (shorter codes first, equal lengths in symbol order).
class PrefixCode {
public:
    static constexpr int MaxBits = 16;

    // packedLengths holds symbolCount nibbles, two per byte, high nibble first.
    PrefixCode(const std::uint8_t* packedLengths, int symbolCount);

    const std::vector<PrefixCodeEntry>& entries() const { return entries_; }

    // Reads bits until they form the code of an entry; a bit string matching
    // none after MaxBits bits decodes as symbol 0.
    int decode(PckBitReader& bits) const;

private:
    std::vector<PrefixCodeEntry> entries_;
    std::array<std::size_t, MaxBits + 2> firstOfLength_{}; // entries of length L: [first[L], first[L+1])
};

// Unpacks a "PCK" stream (LZ77 tokens with prefix-coded literals, distances
// and lengths) from the first packedSize bytes of packed into output, which is
// cleared first. Returns false, with output blank, when the stream does not
// begin with "PCK".
bool UnpackRip(const ScreenBuffer& packed, std::size_t packedSize, ScreenBuffer& output);

} // namespace qw
