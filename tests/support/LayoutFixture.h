#pragma once

#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <string>

namespace qw::test {

// A test over a table of file layouts: each opens files named with its
// layout's Extension from a folder of its own.
template <typename Layout> class LayoutFixture : public ::testing::TestWithParam<Layout> {
protected:
    TestPicture open(const Bytes& bytes, const std::string& stem = "picture")
    {
        return TestPicture::Open(folder.write(stem + this->GetParam().Extension, bytes));
    }

    TempFolder folder;
};

} // namespace qw::test
