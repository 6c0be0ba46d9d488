#pragma once

#include <string>

namespace qw::cli {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1; // a file could not be read, converted or written
inline constexpr int ExitUsage = 2;   // the command line asks for nothing the tool can do

// One line "quiltwork-cli: message" on standard error: a failure, or a
// note about an output that was written. The line is written in one piece.
void ReportOnStderr(const std::string& message);

// Text as it is, for a line that is redrawn in place.
void WriteOnStderr(const std::string& text);

bool StderrIsTerminal();

} // namespace qw::cli
