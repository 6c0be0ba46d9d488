#pragma once

#include "cli/CliOptions.h"
#include "palette/AtariPalette.h"

namespace qw::cli {

// convert IN... --to EXT --output-dir DIR: converts the inputs on up to
// --jobs threads and prints what became of each in the order of the inputs,
// as one job would. Returns the exit status.
int RunBatch(const CliRequest& request, const Palette& palette);

} // namespace qw::cli
