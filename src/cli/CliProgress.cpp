#include "cli/CliProgress.h"

#include "cli/CliReport.h"

#include <cstdio>
#include <string>

namespace qw::cli {
namespace {

// Back to the start of the line, and the line cleared from there on.
constexpr char ClearLine[] = "\r\033[K";

} // namespace

BatchProgress::BatchProgress(std::size_t total, bool shown) : total_(total), shown_(shown) {}

BatchProgress::~BatchProgress() { erase(); }

void BatchProgress::show(std::size_t done)
{
    if (!shown_)
        return;
    // What the program printed on standard output comes before the line.
    std::fflush(stdout);
    WriteOnStderr(ClearLine + std::string("quiltwork-cli: ") + std::to_string(done) + " of " +
                  std::to_string(total_) + " done");
    visible_ = true;
}

void BatchProgress::erase()
{
    if (!visible_)
        return;
    WriteOnStderr(ClearLine);
    visible_ = false;
}

} // namespace qw::cli
