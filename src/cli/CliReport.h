#pragma once

#include <string>

namespace qw::cli {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1; // a file could not be read, converted or written
inline constexpr int ExitUsage = 2;   // the command line asks for nothing the tool can do

// The tool writes its messages to a copy of standard error taken at the
// start: while a picture is decoded, descriptor 2 leads nowhere (the
// decoders' own complaints are not the tool's), and in a batch the messages
// of finished pictures are written while others are decoded.
void KeepStandardErrorForMessages();

// One line "quiltwork-cli: message" on standard error: a failure, or a
// note about an output that was written. The line is written in one piece.
void ReportOnStderr(const std::string& message);

// Text as it is, for a line that is redrawn in place.
void WriteOnStderr(const std::string& text);

bool StderrIsTerminal();

} // namespace qw::cli
