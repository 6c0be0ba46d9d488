#pragma once

namespace qw::cli {

// The toolkit's picture decoders, and the PNG library beneath them, report
// their own complaints about a damaged file through the toolkit's messages.
// The tool reports each failure in one line of its own, so while a thread
// decodes a file, the toolkit's messages of that thread are dropped; those of
// other threads, and anything else written on standard error (the C
// library's or a sanitizer's reports), still reach it.
class QuietToolkitMessages {
public:
    QuietToolkitMessages();
    ~QuietToolkitMessages();
    QuietToolkitMessages(const QuietToolkitMessages&) = delete;
    QuietToolkitMessages& operator=(const QuietToolkitMessages&) = delete;

    // Puts the filter in front of the toolkit's message handler; called once
    // on the main thread before any other thread starts.
    static void Install();
};

} // namespace qw::cli
