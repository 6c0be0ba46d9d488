#pragma once

#include <cstdio>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace qw::cli {

// The toolkit's picture decoders, and the PNG library beneath them, print
// their own complaints about a damaged file on standard error. The tool
// reports each failure in one line of its own (through a copy of the
// descriptor, CliReport), so descriptor 2 leads nowhere while any thread
// decodes a file: the first to start points it away, the last to finish
// points it back.
class QuietStandardError {
public:
    QuietStandardError()
    {
        const std::lock_guard<std::mutex> lock(Guard);
        if (Decoding++ > 0)
            return;
        std::fflush(stderr);
        Saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~QuietStandardError()
    {
        const std::lock_guard<std::mutex> lock(Guard);
        if (--Decoding > 0)
            return;
        std::fflush(stderr);
        if (Saved >= 0) {
            dup2(Saved, STDERR_FILENO);
            close(Saved);
            Saved = -1;
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    static inline std::mutex Guard;
    static inline int Decoding = 0; // threads decoding now
    static inline int Saved = -1;   // descriptor 2 as it was before the first of them
};

} // namespace qw::cli
