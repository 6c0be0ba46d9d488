#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace qw::test {

// Writes bits most significant first, as the packed streams carry them.
class BitWriter {
public:
    void write(std::uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            if (used_ == 0)
                bytes_.push_back(0);
            if (value >> i & 1)
                bytes_.back() |= static_cast<std::uint8_t>(0x80 >> used_);
            used_ = (used_ + 1) % 8;
        }
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    int used_ = 0;
};

// A canonical prefix code from code lengths, made the textbook way (count the
// codes of each length, hand them out in order of length, then symbol), to
// check the decoder against an independent construction.
class CanonicalCode {
public:
    explicit CanonicalCode(std::vector<int> lengths) : lengths_(std::move(lengths))
    {
        int code = 0;
        for (int length = 1; length <= 15; ++length) {
            for (std::size_t s = 0; s < lengths_.size(); ++s)
                if (lengths_[s] == length)
                    codes_[static_cast<int>(s)] = {code++, length};
            code <<= 1;
        }
    }

    const std::vector<int>& lengths() const { return lengths_; }

    // The code of a symbol as (bits, length); throws for a symbol without one.
    std::pair<int, int> codeOf(int symbol) const { return codes_.at(symbol); }

private:
    std::vector<int> lengths_;
    std::map<int, std::pair<int, int>> codes_;
};

// Builds a "PCK" stream token by token. By default every alphabet has a flat
// code: literal and distance symbols of 8 bits, length symbols of 6 bits.
class PckStreamBuilder {
public:
    PckStreamBuilder()
        : lengthCode_(std::vector<int>(64, 6)), distanceCode_(std::vector<int>(256, 8)),
          literalCode_(std::vector<int>(256, 8))
    {
    }

    PckStreamBuilder& literalLengths(std::vector<int> lengths) { return set(literalCode_, std::move(lengths), 256); }
    PckStreamBuilder& distanceLengths(std::vector<int> lengths) { return set(distanceCode_, std::move(lengths), 256); }
    PckStreamBuilder& lengthLengths(std::vector<int> lengths) { return set(lengthCode_, std::move(lengths), 64); }

    PckStreamBuilder& literal(int byte)
    {
        bits_.write(0, 1);
        put(literalCode_, byte);
        ++tokens_;
        return *this;
    }

    // A copy of length bytes from distance bytes back (both at least 2).
    PckStreamBuilder& match(int distance, int length)
    {
        bits_.write(1, 1);
        put(distanceCode_, distance - 2);
        put(lengthCode_, length - 2);
        ++tokens_;
        return *this;
    }

    // Bits that are not a token of their own, for streams no encoder would write.
    PckStreamBuilder& rawBits(std::uint32_t value, int count)
    {
        bits_.write(value, count);
        return *this;
    }

    // Declares a token count other than the tokens written.
    PckStreamBuilder& tokenCount(int count)
    {
        declaredTokens_ = count;
        return *this;
    }

    std::vector<std::uint8_t> bytes() const
    {
        const int tokens = declaredTokens_ >= 0 ? declaredTokens_ : tokens_;
        std::vector<std::uint8_t> out = {'P', 'C', 'K', 0, 0, 0, 0, 0};
        out.push_back(static_cast<std::uint8_t>(tokens));
        out.push_back(static_cast<std::uint8_t>(tokens >> 8));
        out.resize(16, 0);
        appendLengths(out, lengthCode_);
        appendLengths(out, distanceCode_);
        appendLengths(out, literalCode_);
        out.insert(out.end(), bits_.bytes().begin(), bits_.bytes().end());
        return out;
    }

private:
    PckStreamBuilder& set(CanonicalCode& code, std::vector<int> lengths, std::size_t symbols)
    {
        lengths.resize(symbols, 0);
        code = CanonicalCode(std::move(lengths));
        return *this;
    }

    void put(const CanonicalCode& code, int symbol)
    {
        const auto [value, length] = code.codeOf(symbol);
        bits_.write(static_cast<std::uint32_t>(value), length);
    }

    static void appendLengths(std::vector<std::uint8_t>& out, const CanonicalCode& code)
    {
        const std::vector<int>& lengths = code.lengths();
        for (std::size_t s = 0; s < lengths.size(); s += 2)
            out.push_back(static_cast<std::uint8_t>(lengths[s] << 4 | lengths[s + 1]));
    }

    BitWriter bits_;
    CanonicalCode lengthCode_;
    CanonicalCode distanceCode_;
    CanonicalCode literalCode_;
    int tokens_ = 0;
    int declaredTokens_ = -1;
};

} // namespace qw::test
