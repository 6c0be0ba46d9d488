#include "cli/CliCommands.h"
#include "cli/CliOptions.h"

#include <cstdio>

// No QCoreApplication: files, PNG writing and the library need none, and the
// tool starts faster without one.
int main(int argc, char* argv[])
{
    using namespace qw::cli;
    const ParsedArguments parsed = ParseArguments({argv + 1, argv + argc});
    if (!parsed.Error.empty()) {
        ReportFailure(parsed.Error + " (see --help)");
        return ExitFailure;
    }
    if (parsed.Request.Action == Command::Help) {
        std::fputs(UsageText, stdout);
        return ExitSuccess;
    }
    return RunCommand(parsed.Request);
}
