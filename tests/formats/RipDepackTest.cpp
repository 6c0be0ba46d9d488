#include "formats/RipDepack.h"

#include "support/PckStreamBuilder.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace qw::test {
namespace {

// Two code lengths per byte, the lower-numbered symbol in the high nibble.
Bytes PackNibbles(const std::vector<int>& lengths)
{
    Bytes packed((lengths.size() + 1) / 2);
    for (std::size_t s = 0; s < lengths.size(); ++s)
        packed[s / 2] |= static_cast<std::uint8_t>(s % 2 == 0 ? lengths[s] << 4 : lengths[s]);
    return packed;
}

// The top length bits of an entry's code, as a string of '0' and '1'.
std::string CodeBits(const PrefixCodeEntry& entry)
{
    std::string bits;
    for (int i = 0; i < entry.Length; ++i)
        bits += (entry.Code >> (15 - i) & 1) ? '1' : '0';
    return bits;
}

struct Depacked {
    std::unique_ptr<ScreenBuffer> output = std::make_unique<ScreenBuffer>();
    bool ok = false;

    Bytes first(std::size_t count) const { return Bytes(output->begin(), output->begin() + count); }
};

// Unpacks a stream placed at the start of a buffer whose remaining bytes are
// filler: only the stream's own bytes may be read.
Depacked Depack(const Bytes& stream, std::uint8_t filler = 0xFF)
{
    auto packed = std::make_unique<ScreenBuffer>();
    packed->fill(filler);
    std::copy(stream.begin(), stream.end(), packed->begin());
    Depacked result;
    result.output->fill(0xEE);
    result.ok = UnpackRip(*packed, stream.size(), *result.output);
    return result;
}

bool AllZero(const ScreenBuffer& buffer, std::size_t from = 0)
{
    return std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(from), buffer.end(),
                       [](std::uint8_t b) { return b == 0; });
}

TEST(PrefixCode, LengthsOneTwoTwoGiveCodesZeroTenEleven)
{
    const Bytes lengths = PackNibbles({1, 2, 2, 0});
    const PrefixCode code(lengths.data(), 4);
    std::map<int, std::string> bits;
    for (const PrefixCodeEntry& entry : code.entries())
        if (entry.Length > 0)
            bits[entry.Symbol] = CodeBits(entry);
    EXPECT_EQ(bits, (std::map<int, std::string>{{0, "0"}, {1, "10"}, {2, "11"}}));
}

TEST(PrefixCode, EntriesAreSortedByLengthThenSymbolWithUncodedSymbolsFirst)
{
    const Bytes lengths = PackNibbles({3, 0, 2, 3, 1, 0});
    const PrefixCode code(lengths.data(), 6);
    std::vector<std::pair<int, int>> order;
    for (const PrefixCodeEntry& entry : code.entries())
        order.emplace_back(entry.Length, entry.Symbol);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 1}, {0, 5}, {1, 4}, {2, 2}, {3, 0}, {3, 3}}));
}

TEST(RipDepack, StreamWithoutMagicFailsWithBlankOutput)
{
    const Depacked result = Depack({'P', 'C', 'X', 1, 2, 3});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(AllZero(*result.output));
}

TEST(RipDepack, NoTokensIsSuccessWithBlankOutput)
{
    const Depacked result = Depack(PckStreamBuilder().bytes());
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(AllZero(*result.output));
}

TEST(RipDepack, LiteralsAndOverlappingMatch)
{
    // Distance 2, length 10: the copy reads bytes it has just written.
    const Depacked result = Depack(PckStreamBuilder().literal(7).literal(0xA5).match(2, 10).literal(1).bytes());
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.first(14), (Bytes{7, 0xA5, 7, 0xA5, 7, 0xA5, 7, 0xA5, 7, 0xA5, 7, 0xA5, 1, 0}));
    EXPECT_TRUE(AllZero(*result.output, 13));
}

TEST(RipDepack, LongestDistanceAndLength)
{
    PckStreamBuilder stream;
    for (int i = 0; i < 257; ++i)
        stream.literal(i & 0xFF);
    stream.match(257, 65);
    const Depacked result = Depack(stream.bytes());
    ASSERT_TRUE(result.ok);
    for (int i = 0; i < 65; ++i)
        ASSERT_EQ((*result.output)[257 + i], i & 0xFF) << i;
    EXPECT_TRUE(AllZero(*result.output, 257 + 65));
}

// Complete sets of code lengths, given per symbol in no particular order, so
// that the decoder's codes must agree with the textbook canonical ones.
TEST(RipDepack, DecodesCanonicalCodesOfEveryShape)
{
    const std::vector<std::map<int, int>> codeShapes = {
        {{0x41, 1}, {0x42, 2}, {0x43, 2}},
        {{200, 2}, {3, 2}, {77, 2}, {0, 2}},
        {{9, 3}, {250, 2}, {8, 3}, {1, 3}, {2, 2}, {255, 3}},
        {{10, 1}, {20, 3}, {30, 3}, {40, 3}, {50, 4}, {60, 4}},
        {{0, 15}, {1, 15}, {2, 14}, {3, 13}, {4, 12}, {5, 11}, {6, 10}, {7, 9}, {8, 8}, {9, 7}, {10, 6},
         {11, 5}, {12, 4}, {13, 3}, {14, 2}, {15, 1}},
    };
    for (const auto& shape : codeShapes) {
        std::vector<int> lengths(256, 0);
        for (const auto& [symbol, length] : shape)
            lengths[symbol] = length;
        PckStreamBuilder stream;
        stream.literalLengths(lengths);
        Bytes expected;
        for (const auto& [symbol, length] : shape) {
            stream.literal(symbol);
            expected.push_back(static_cast<std::uint8_t>(symbol));
        }
        const Depacked result = Depack(stream.bytes());
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.first(expected.size()), expected) << "shape with " << shape.size() << " symbols";
    }
}

TEST(RipDepack, BitsMatchingNoCodeTakeSixteenBitsAndGiveSymbolZero)
{
    // An incomplete code: the lone symbol of length 1 gets "1", so a 0 and
    // any 15 bits after it match nothing.
    std::vector<int> lengths(256, 0);
    lengths[5] = 1;
    const Bytes stream = PckStreamBuilder()
                             .literalLengths(lengths)
                             .rawBits(0, 1 + 16) // a literal token whose 16 bits match no code
                             .rawBits(0b01, 2)   // a literal token "1"
                             .tokenCount(2)
                             .bytes();
    const Depacked result = Depack(stream);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.first(3), (Bytes{0, 5, 0}));
}

TEST(RipDepack, MatchReachingBeforeTheStartCopiesZeros)
{
    const Depacked result = Depack(PckStreamBuilder().literal(3).match(3, 4).literal(9).bytes());
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.first(7), (Bytes{3, 0, 0, 3, 0, 9, 0}));
}

TEST(RipDepack, OutputStopsAtTheEndOfTheArray)
{
    PckStreamBuilder stream;
    stream.literal(0x5A).literal(0x5A);
    for (int i = 0; i < 400; ++i) // 26000 bytes of copies
        stream.match(2, 65);
    const Depacked result = Depack(stream.bytes());
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(std::all_of(result.output->begin(), result.output->end(), [](std::uint8_t b) { return b == 0x5A; }));
}

TEST(RipDepack, BitsPastTheStreamReadAsZero)
{
    // Two one-bit literal codes: "0" is 0x55, "1" is 0x66. The filler after
    // the stream is all ones and must not be read.
    std::vector<int> lengths(256, 0);
    lengths[0x55] = 1;
    lengths[0x66] = 1;
    const Depacked result = Depack(PckStreamBuilder().literalLengths(lengths).literal(0x66).tokenCount(100).bytes());
    ASSERT_TRUE(result.ok);
    EXPECT_EQ((*result.output)[0], 0x66);
    for (int i = 1; i < 100; ++i)
        ASSERT_EQ((*result.output)[i], 0x55) << i;
    EXPECT_TRUE(AllZero(*result.output, 100));
}

TEST(RipDepack, HeaderCutShortReadsAsZero)
{
    // Cut inside the token count: its missing high byte and every code length
    // read as 0, so the one token left decodes as literal 0.
    const Bytes stream = PckStreamBuilder().literal(1).tokenCount(0x0101).bytes();
    const Depacked result = Depack(Bytes(stream.begin(), stream.begin() + 9));
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(AllZero(*result.output));
}

TEST(RipDepack, HostileStreamsFinishInsideTheArrays)
{
    struct Case {
        const char* name;
        std::vector<int> lengths; // for every alphabet
    };
    const std::vector<Case> cases = {
        {"oversubscribed one-bit codes", std::vector<int>(256, 1)},
        {"all codes 15 bits", std::vector<int>(256, 15)},
        {"no codes at all", std::vector<int>(256, 0)},
    };
    for (const Case& c : cases) {
        Bytes stream = PckStreamBuilder()
                           .literalLengths(c.lengths)
                           .distanceLengths(c.lengths)
                           .lengthLengths(std::vector<int>(c.lengths.begin(), c.lengths.begin() + 64))
                           .tokenCount(65535)
                           .bytes();
        const Bytes noise = PatternBytes(ScreenMemorySize - stream.size(), 7);
        stream.insert(stream.end(), noise.begin(), noise.end());
        const Depacked result = Depack(stream);
        EXPECT_TRUE(result.ok) << c.name;
    }
}

} // namespace
} // namespace qw::test
