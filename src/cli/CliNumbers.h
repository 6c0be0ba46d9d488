#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qw::cli {

// Decimal integers separated by commas, each from minimum to maximum; nullopt
// for anything else (an empty item, a sign alone, trailing text, a value out
// of range).
std::optional<std::vector<int>> ParseIntegerList(const std::string& text, int minimum, int maximum);

// One integer from minimum to maximum.
std::optional<int> ParseInteger(const std::string& text, int minimum, int maximum);

} // namespace qw::cli
