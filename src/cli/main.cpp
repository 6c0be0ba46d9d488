#include "cli/CliCommands.h"
#include "cli/CliEffect.h"
#include "cli/CliOptions.h"
#include "core/InterruptCleanup.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Every picture of a batch allocates and frees the same few buffers of a few
// hundred kilobytes (bitmap, samples, compressor). By default the allocator
// hands such blocks back to the system after each use and takes them again,
// page fault by page fault, which made up nearly three quarters of the time
// of a batch written as PNG.
void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    constexpr int Megabyte = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
#endif
}

} // namespace

// No QCoreApplication: file access, PNG writing and the library need none.
int main(int argc, char* argv[])
{
    using namespace qw::cli;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    if (std::find(arguments.begin(), optionsEnd, "--version") != optionsEnd) {
        std::puts("quiltwork-cli " QW_VERSION);
        return ExitSuccess;
    }
    KeepStandardErrorForMessages();
    const ParsedArguments parsed = ParseArguments(arguments);
    if (!parsed.Error.empty()) {
        ReportOnStderr(parsed.Error + " (see --help)");
        return ExitUsage;
    }
    if (parsed.Request.Action == Command::Help) {
        std::fputs(UsageText, stdout);
        std::fputs(EffectHelpText().c_str(), stdout);
        return ExitSuccess;
    }
    qw::InstallInterruptCleanup();
    KeepFreedMemoryForReuse();
    return RunCommand(parsed.Request);
}
