// The command-line tool on what is not an ordinary picture file: pipes and
// devices named like pictures, folders, names that are not UTF-8 or hold a
// newline, parameters far out of range. Each road answers with one line and
// exit status 1 (2 for a parameter out of range), or works as for any other
// name.
#include "cli/CliRun.h"
#include "support/CliFailure.h"
#include "support/ListeningSocket.h"
#include "support/MicFiles.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace qw::test {
namespace {

namespace fs = std::filesystem;

// A run that must fail with this one line and exit status 1 (a file
// failed) or 2 (a usage error).
struct FailingRun {
    std::vector<std::string> Arguments;
    std::string Message;
    int Status = 1;
};

// The run fails in one line that is the message, word for word.
void ExpectFailureWithMessage(const FailingRun& c)
{
    const CliRun run = RunCli(c.Arguments);
    ExpectOneLineFailure(run, c.Status, {c.Message});
    EXPECT_EQ(run.Err, "quiltwork-cli: " + c.Message + "\n");
}

TEST(CliFileRoads, WhatIsNotARegularFileIsRefusedAtOnce)
{
    const TempFolder folder;
    const std::string fifo = folder.path("pipe.mic");
    const std::string fifoPng = folder.path("pipe.png");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(fifoPng.c_str(), 0600), 0);
    const std::string zero = folder.path("zero.png");
    fs::create_symlink("/dev/zero", zero);
    const std::string mic = folder.write("picture.mic", MicFile(5));
    const std::string out = folder.path("out.mic");
    const FailingRun cases[] = {
        {{"info", fifo}, "Cannot open " + fifo + ": not a regular file"},
        {{"convert", zero, "-o", out}, "Cannot open " + zero + ": not a regular file"},
        {{"import", fifoPng, "-o", out}, "Cannot import " + fifoPng + ": not a regular file"},
        {{"convert", fifoPng, "--compare"}, "Cannot open " + fifoPng + ": not a regular file"},
        {{"info", mic, "--palette", "/dev/null"}, "/dev/null: cannot be read: not a regular file"},
        {{"info", mic, "--palette", folder.path("")}, folder.path("") + ": cannot be read: it is a folder"},
    };
    for (const FailingRun& c : cases) {
        ExpectFailureWithMessage(c);
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST(CliFileRoads, NamesThatAreNotUtf8WorkAsAnyOther)
{
    const TempFolder folder;
    const std::string input = folder.write("bild\xe4.mic", MicFile(5));
    EXPECT_EQ(RunCli({"info", input}).Status, 0);
    EXPECT_EQ(RunCli({"convert", input, "-o", folder.path("kopie\xe4.mic")}).Status, 0);
    EXPECT_EQ(ReadAll(folder.path("kopie\xe4.mic")), MicFile(5));
    fs::create_directory(folder.path("out"));
    EXPECT_EQ(RunCli({"convert", input, "--to", "mic", "--output-dir", folder.path("out")}).Status, 0);
    EXPECT_EQ(ReadAll(folder.path("out/bild\xe4.mic")), MicFile(5));
}

// An output that names a FIFO or a character device is written into, as
// other Unix programs write; what is neither such a stream nor a file to
// replace is refused.
TEST(CliFileRoads, AnOutputStreamIsWrittenIntoAndOtherSpecialFilesAreRefused)
{
    const TempFolder folder;
    const std::string mic = folder.write("picture.mic", MicFile(5));
    ASSERT_EQ(RunCli({"render", mic, "-o", folder.path("file.png")}).Status, 0);
    // Standard output a pipe, as in "render a.mic -o /dev/stdout | display".
    const CliRun streamed =
        RunProgram("/bin/sh", {"-c", "'" QW_CLI_PATH "' render '" + mic + "' -o /dev/stdout | cat"});
    EXPECT_EQ(streamed.Err, "");
    EXPECT_EQ(streamed.Out, Text(ReadAll(folder.path("file.png"))));

    const std::string socketPath = folder.path("socket.png");
    const ListeningSocket listening(socketPath);
    fs::create_directory(folder.path("folder.png"));
    const FailingRun cases[] = {
        {{"render", mic, "-o", socketPath}, socketPath + ": not a regular file, a FIFO or a character device"},
        {{"render", mic, "-o", folder.path("folder.png")}, folder.path("folder.png") + ": Is a directory"},
    };
    for (const FailingRun& c : cases)
        ExpectFailureWithMessage(c);
    EXPECT_TRUE(fs::is_socket(fs::symlink_status(socketPath)));
}

TEST(CliFileRoads, MessagesSayWhatIsWrong)
{
    const TempFolder folder;
    const std::string mic = folder.write("picture.mic", MicFile(5));
    const std::string out = folder.path("out.mic");
    const std::string empty = folder.write("empty.mic", {});
    const FailingRun cases[] = {
        // Far out of range is still a number out of range.
        {{"effect", "twist:1000000", mic, "-o", out}, "twist: Range 1000000 is outside 1..500 (see --help)", 2},
        // A newline in a name does not split the report.
        {{"info", folder.path("two\nlines.mic")}, folder.path("two\\nlines.mic") + ": no such file"},
        // Every reader would take an empty file for a blank picture.
        {{"convert", empty, "-o", out}, "Cannot open " + empty + ": the file is empty"},
    };
    for (const FailingRun& c : cases)
        ExpectFailureWithMessage(c);
}

} // namespace
} // namespace qw::test
