// Every reader meets damaged and hostile files through the real open road.
// Whatever it makes of them, it must not crash, and a picture it accepts must
// get a bitmap of its size that survives the refresh and re-render the
// editor runs on it. Built with -DQW_SANITIZE=ON, a stray read or write that
// happens not to crash fails here too.

#include "support/SampleFiles.h"

#include "core/Render.h"
#include "formats/PictureKinds.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace qw {
namespace {

using samples::SampleFile;
using test::Bytes;
using test::TempFolder;
using test::TestPicture;

struct Mutation {
    std::string What;
    Bytes Contents;
};

// Cut where headers, segment headers and colour blocks end, and anywhere else.
void AddTruncations(const Bytes& valid, std::mt19937& random, std::vector<Mutation>& out)
{
    std::vector<std::size_t> lengths = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 16, 17, 18, 19, 20,
                                        21, 22, 23, 24, 25, 26, 27, 28, 32, 40, 48, 64, 100, 300, 304, 320};
    if (!valid.empty())
        lengths.push_back(valid.size() - 1);
    for (int i = 0; i < 12 && !valid.empty(); ++i)
        lengths.push_back(random() % valid.size());
    for (std::size_t length : lengths)
        if (length < valid.size())
            out.push_back({"cut to " + std::to_string(length) + " bytes", Bytes(valid.begin(), valid.begin() + length)});
}

// Counts, lengths, modes and magic numbers live in the first bytes; extreme
// values there are what a hostile header holds.
void AddHostileHeaders(const Bytes& valid, std::vector<Mutation>& out)
{
    const std::size_t header = std::min<std::size_t>(valid.size(), 24);
    for (std::size_t at = 0; at < header; ++at)
        for (std::uint8_t value : {0x00, 0x80, 0xFF}) {
            Bytes bytes = valid;
            bytes[at] = value;
            out.push_back({"byte " + std::to_string(at) + " = " + std::to_string(value), std::move(bytes)});
        }
}

// A few random bytes anywhere, and more of them near the start, where a
// packed stream keeps its code tables.
void AddRandomBytes(const Bytes& valid, std::mt19937& random, std::vector<Mutation>& out)
{
    if (valid.empty())
        return;
    for (int i = 0; i < 48; ++i) {
        Bytes bytes = valid;
        const std::size_t span = i % 2 == 0 ? bytes.size() : std::min<std::size_t>(bytes.size(), 512);
        const int count = 1 + static_cast<int>(random() % 16);
        for (int k = 0; k < count; ++k)
            bytes[random() % span] = static_cast<std::uint8_t>(random());
        out.push_back({"random bytes, case " + std::to_string(i), std::move(bytes)});
    }
}

void AddSizeExtremes(const Bytes& valid, std::vector<Mutation>& out)
{
    Bytes oversized = valid;
    const Bytes tail = test::PatternBytes(300 * 1024, 5);
    oversized.insert(oversized.end(), tail.begin(), tail.end());
    out.push_back({"300 KiB of garbage appended", std::move(oversized)});
    out.push_back({"all bytes $FF", Bytes(valid.size(), 0xFF)});
    out.push_back({"same size of garbage", test::PatternBytes(valid.size(), 6)});
}

// The same damage on every run: the generator is seeded from the sample's name.
std::vector<Mutation> Mutations(const SampleFile& sample)
{
    const Bytes& valid = sample.Contents;
    std::seed_seq seed(sample.Name.begin(), sample.Name.end());
    std::mt19937 random(seed);
    std::vector<Mutation> out;
    AddTruncations(valid, random, out);
    AddHostileHeaders(valid, out);
    AddRandomBytes(valid, random, out);
    AddSizeExtremes(valid, out);
    return out;
}

// An opened picture has the bitmap of its size, and survives the refresh and
// re-render that palette changes and exports run on it.
testing::AssertionResult SurvivesEditing(TestPicture& picture)
{
    const int width = picture.bitmap().width();
    const int height = picture.bitmap().height();
    if (width != 2 * picture.doc().Width || height != picture.doc().Height)
        return testing::AssertionFailure() << "bitmap " << width << " x " << height << " for a picture of "
                                           << picture.doc().Width << " columns and " << picture.doc().Height
                                           << " rows";
    EncodeScreenMemory(picture.canvas(), picture.state.Screen);
    picture.render();
    return testing::AssertionSuccess();
}

// Opens a file as the editor does; a refusal is a safe outcome.
testing::AssertionResult OpensSafely(const std::string& path)
{
    TestPicture picture = TestPicture::Open(path);
    return picture.ok() ? SurvivesEditing(picture) : testing::AssertionSuccess();
}

class ReaderRobustness : public testing::TestWithParam<SampleFile> {
protected:
    TempFolder folder_;
};

TEST_P(ReaderRobustness, ValidFileOpens)
{
    const SampleFile& sample = GetParam();
    TestPicture picture = TestPicture::Open(folder_.write(sample.fileName(), sample.Contents));
    ASSERT_TRUE(picture.ok()) << picture.opened.Prepared.Message;
    EXPECT_TRUE(SurvivesEditing(picture));
}

TEST_P(ReaderRobustness, DamagedFilesOpenSafelyOrAreRefused)
{
    const SampleFile& sample = GetParam();
    for (const Mutation& mutation : Mutations(sample))
        ASSERT_TRUE(OpensSafely(folder_.write("damaged" + sample.Extension, mutation.Contents))) << mutation.What;
}

INSTANTIATE_TEST_SUITE_P(EveryReader, ReaderRobustness, testing::ValuesIn(samples::AllSamples()),
                         [](const testing::TestParamInfo<SampleFile>& info) {
                             std::string name = info.param.Name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace qw
