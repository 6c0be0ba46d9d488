#pragma once

#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliRemap.h"
#include "palette/AtariPalette.h"

#include <optional>
#include <string>
#include <vector>

namespace qw::cli {

// What became of one input: the failure, or the notes about its output and,
// with --report, the colour difference of the converted PC picture.
struct Conversion {
    std::string Failure;
    std::string Comparison; // with --compare, the table of the types
    std::vector<std::string> Notes;
    std::optional<Differences> Difference;
};

// Opens an input by the road its command and kind call for (the output's
// extension chooses the type a PC picture is converted to), applies the
// request's effect and writes the output. Without a format the output is
// NAME.best: a PC picture is compared on every type and written as the
// closest. With --compare a PC picture's comparison is kept for printing.
// Touches nothing shared, so that the inputs of a batch can be converted
// side by side.
Conversion ConvertFile(const CliRequest& request, const Palette& palette, const std::string& input,
                       const std::optional<OutputFormat>& format, const std::string& output);

// The failure for a PC picture asked to become a type that has no remap.
std::string NoRemapTarget(const std::string& input, const std::string& output);

// Prints what became of an input: the failure, or the comparison on
// standard output, the notes (unless the request is quiet) and then the
// differences on standard output.
void PrintConversion(const CliRequest& request, const std::string& input, const Conversion& conversion);

} // namespace qw::cli
