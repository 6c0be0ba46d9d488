#pragma once

#include "cli/CliRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qw::test {

// The tool failed as a user should see it fail: with the exit status,
// nothing on standard output, and one line on standard error that starts
// with the tool's name and names each of the words given.
inline void ExpectOneLineFailure(const CliRun& run, int status, const std::vector<std::string>& named)
{
    EXPECT_EQ(run.Status, status) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err.rfind("quiltwork-cli: ", 0), 0u) << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    for (const std::string& name : named)
        EXPECT_NE(run.Err.find(name), std::string::npos) << run.Err;
}

} // namespace qw::test
