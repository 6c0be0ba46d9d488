#pragma once

#include "cli/CliRemapOptions.h"
#include "convert/TypeComparison.h"
#include "palette/AtariPalette.h"

#include <string>
#include <vector>

namespace qw::cli {

// A PC picture converted to every type the remap dialog offers, with the
// settings' fit, adjustments and dither and the registers chosen
// automatically: the trials closest first, or why the picture could not be
// read.
struct ComparedTypes {
    std::vector<TypeTrial> Trials;
    std::string Failure;
};
ComparedTypes CompareTypesOf(const RemapSettings& settings, const Palette& palette, const std::string& input);

// What --compare prints for a picture: a line that names it, then one line
// per type, closest first, with both differences, the dither and the time.
std::string ComparisonTable(const std::string& input, const std::vector<TypeTrial>& trials);

// Whether an output name asks for the type that comes closest (NAME.best,
// or --to best), and the name it then gets: the type's own extension in
// place of .best.
bool NamesBestType(const std::string& output);
std::string BestTypeOutput(const std::string& output, RemapTarget type);

} // namespace qw::cli
