#pragma once

#include <cstddef>

namespace qw::cli {

// The line "quiltwork-cli: 12 of 1000 done" that a batch keeps up to date on
// a terminal. It gives way to every message line and is gone at the end;
// when it is not shown (standard error is no terminal, or --quiet), it
// writes nothing at all.
class BatchProgress {
public:
    BatchProgress(std::size_t total, bool shown);
    ~BatchProgress();
    BatchProgress(const BatchProgress&) = delete;
    BatchProgress& operator=(const BatchProgress&) = delete;

    // Draws the line anew with the number of inputs done.
    void show(std::size_t done);
    // Takes the line away before a message is written.
    void erase();

private:
    std::size_t total_;
    bool shown_;
    bool visible_ = false;
};

} // namespace qw::cli
