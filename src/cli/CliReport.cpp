#include "cli/CliReport.h"

#include <cerrno>
#include <cstdio>
#include <mutex>

#include <unistd.h>

namespace qw::cli {
namespace {

std::mutex WriteGuard;

// A name may hold a newline or an escape sequence; the report stays one
// line, with such characters written as \n, \t or \xNN.
std::string OneLine(const std::string& message)
{
    std::string line;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            line += "\\n";
        else if (c == '\t')
            line += "\\t";
        else if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            line += escaped;
        } else
            line += c;
    }
    return line;
}

} // namespace

void WriteOnStderr(const std::string& text)
{
    const std::lock_guard<std::mutex> lock(WriteGuard);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(STDERR_FILENO, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return; // nowhere left to say it
        written += static_cast<std::size_t>(count);
    }
}

void ReportOnStderr(const std::string& message) { WriteOnStderr("quiltwork-cli: " + OneLine(message) + "\n"); }

bool StderrIsTerminal() { return isatty(STDERR_FILENO) != 0; }

} // namespace qw::cli
