#pragma once

namespace qw::cli {

// The toolkit's picture decoders report their own complaints about a
// damaged file through the toolkit's messages, and the PNG library beneath
// them prints its errors on the C library's standard error stream. The tool
// reports each failure in one line of its own, written straight to
// descriptor 2 (CliReport), so while a file is decoded:
// - the toolkit's messages of the decoding thread are dropped; those of
//   other threads are written as the toolkit would write them;
// - the C library's stderr stream leads nowhere, for any thread: the first
//   decoder to start points it away, the last to finish points it back.
// Descriptor 2 itself is never touched, so that what the C library or a
// sanitizer reports of a fault (written there directly) is always seen.
class QuietToolkitMessages {
public:
    QuietToolkitMessages();
    ~QuietToolkitMessages();
    QuietToolkitMessages(const QuietToolkitMessages&) = delete;
    QuietToolkitMessages& operator=(const QuietToolkitMessages&) = delete;

    // Takes over the toolkit's messages; called once on the main thread
    // before any other thread starts.
    static void Install();
};

} // namespace qw::cli
