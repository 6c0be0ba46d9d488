#pragma once

#include "cli/CliOptions.h"
#include "cli/CliReport.h"

namespace qw::cli {

// Runs a request that ParseArguments accepted; returns the exit status.
int RunCommand(const CliRequest& request);

} // namespace qw::cli
