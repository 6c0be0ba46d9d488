#include "cli/CliCommands.h"
#include "cli/CliEffect.h"
#include "cli/CliOptions.h"
#include "cli/QuietToolkitMessages.h"
#include "core/InterruptCleanup.h"

#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>
#include <clocale>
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

// The toolkit's image plugins are made once, here on the main thread, before
// any worker of a batch decodes a picture: a plugin first made on a worker
// thread keeps that thread's data, which the plugins' destructors then free
// twice at exit, long after the thread has ended.
void LoadImagePlugins() { (void)QImageReader::supportedImageFormats(); }

} // namespace

int main(int argc, char* argv[])
{
    using namespace qw::cli;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    if (std::find(arguments.begin(), optionsEnd, "--version") != optionsEnd) {
        std::puts("quiltwork-cli " QW_VERSION);
        return ExitSuccess;
    }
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
    // The toolkit sees only the program's name: the arguments are the tool's.
    int toolkitArgumentCount = 1;
    const QCoreApplication application(toolkitArgumentCount, argv);
    // The application takes the locale of the environment; numbers are
    // printed as scripts read them, with a decimal point.
    std::setlocale(LC_ALL, "C");
    QuietToolkitMessages::Install();
    LoadImagePlugins();
    qw::InstallInterruptCleanup();
    KeepFreedMemoryForReuse();
    return RunCommand(parsed.Request);
}
