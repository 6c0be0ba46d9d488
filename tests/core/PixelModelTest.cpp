#include "support/TestPicture.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

TEST(PixelModel, Smoke)
{
    auto picture = TestPicture::New(mic);
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.bitmap().width(), 320);
}

} // namespace
} // namespace qw::test
