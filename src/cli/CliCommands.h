#pragma once

#include "cli/CliOptions.h"

#include <string>

namespace qw::cli {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;

// Runs a request that ParseArguments accepted; returns the exit status.
int RunCommand(const CliRequest& request);

// One line "quiltwork-cli: message" on standard error: a failure, or a
// note about an output that was written.
void ReportOnStderr(const std::string& message);

} // namespace qw::cli
