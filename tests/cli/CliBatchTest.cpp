// A batch conversion as a user runs it: on several threads with the results
// of one, quiet or with its notes, with its progress on a terminal only.
#include "cli/CliRun.h"
#include "support/MicFiles.h"
#include "support/TestPicture.h"

#include <QImage>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace qw::test {
namespace {

namespace fs = std::filesystem;

std::map<std::string, Bytes> FilesIn(const std::string& folder)
{
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadAll(entry.path().string());
    return files;
}

std::size_t Lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// Runs the tool with standard error on a terminal of its own; returns the
// exit status and everything the terminal received.
CliRun RunOnTerminal(const std::vector<std::string>& arguments)
{
    CliRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, ptsname(master), O_RDWR | O_NOCTTY, 0);
    const pid_t pid = StartProgram(QW_CLI_PATH, arguments, CurrentEnvironment(), &actions);
    posix_spawn_file_actions_destroy(&actions);
    // The terminal is read while the tool writes, so that it never waits
    // for room; it reports an error once the tool has closed it.
    char buffer[4096];
    for (;;) {
        pollfd watch{master, POLLIN, 0};
        if (pid == 0 || poll(&watch, 1, -1) < 0)
            break;
        const ssize_t count = read(master, buffer, sizeof buffer);
        if (count <= 0)
            break;
        run.Err.append(buffer, static_cast<std::size_t>(count));
    }
    close(master);
    int status = 0;
    if (pid != 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.Status = WEXITSTATUS(status);
    return run;
}

class CliBatchTest : public testing::Test {
protected:
    CliBatchTest()
    {
        // Pictures whose copies are noted, PC pictures whose differences are
        // printed, and two that fail, spread among them.
        for (int i = 0; i < 6; ++i)
            inputs.push_back(folder.write("picture" + std::to_string(i) + ".mic", MicFile(i + 1)));
        inputs.insert(inputs.begin() + 2, folder.write("broken.pic", PatternBytes(100)));
        fs::create_directory(folder.path("elsewhere"));
        inputs.push_back(folder.write("elsewhere/picture1.mic", MicFile(9)));
        for (int i = 0; i < 3; ++i) {
            QImage photo(40, 24, QImage::Format_RGB32);
            for (int y = 0; y < photo.height(); ++y)
                for (int x = 0; x < photo.width(); ++x)
                    photo.setPixel(x, y, qRgb(x * 6 + i * 20, y * 10, 200 - x * 5));
            const std::string name = folder.path("photo" + std::to_string(i) + ".png");
            EXPECT_TRUE(photo.save(QString::fromStdString(name)));
            inputs.insert(inputs.begin() + 1 + 3 * i, name);
        }
    }

    // Converts every input into the emptied folder "out" with the options.
    CliRun convert(const std::vector<std::string>& options)
    {
        fs::remove_all(out);
        fs::create_directory(out);
        std::vector<std::string> arguments = {"convert"};
        arguments.insert(arguments.end(), inputs.begin(), inputs.end());
        arguments.insert(arguments.end(), {"--to", "inp", "--output-dir", out, "--report"});
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunCli(arguments);
    }

    TempFolder folder;
    const std::string out = folder.path("out");
    std::vector<std::string> inputs;
};

TEST_F(CliBatchTest, ManyJobsWriteAndSayWhatOneJobDoesInTheOrderOfTheInputs)
{
    const CliRun one = convert({"--jobs", "1"});
    const std::map<std::string, Bytes> written = FilesIn(out);
    EXPECT_EQ(one.Status, 1);
    // Two failures, a note for each MIC copy, a difference for each photograph.
    EXPECT_EQ(Lines(one.Err), 2u + 6u) << one.Err;
    EXPECT_EQ(Lines(one.Out), 3u) << one.Out;
    EXPECT_EQ(one.Err.find('\r'), std::string::npos) << "no progress where standard error is no terminal";
    EXPECT_EQ(written.size(), 9u);

    for (const std::vector<std::string>& options : {std::vector<std::string>{"--jobs", "4"}, std::vector<std::string>{}}) {
        SCOPED_TRACE(options.empty() ? "as many jobs as processors" : "--jobs 4");
        const CliRun many = convert(options);
        EXPECT_EQ(many.Status, one.Status);
        EXPECT_EQ(many.Out, one.Out);
        EXPECT_EQ(many.Err, one.Err);
        EXPECT_EQ(FilesIn(out), written);
    }
}

TEST_F(CliBatchTest, QuietKeepsOnlyTheFailures)
{
    const CliRun quiet = convert({"--quiet"});
    EXPECT_EQ(quiet.Status, 1);
    EXPECT_EQ(Lines(quiet.Err), 2u) << quiet.Err;
    EXPECT_NE(quiet.Err.find("broken.pic"), std::string::npos) << quiet.Err;
    EXPECT_NE(quiet.Err.find("elsewhere/picture1.mic"), std::string::npos) << quiet.Err;
    EXPECT_EQ(Lines(quiet.Out), 3u) << "what was asked for is still printed";

    const CliRun single = RunCli({"convert", inputs.front(), "-o", folder.path("single.gr9"), "-q"});
    EXPECT_EQ(single.Status, 0);
    EXPECT_EQ(single.Err, "");
    EXPECT_TRUE(fs::exists(folder.path("single.gr9")));
}

TEST_F(CliBatchTest, ATerminalSeesTheProgressGiveWayToEachMessageAndGoAtTheEnd)
{
    fs::create_directory(out);
    std::vector<std::string> arguments = {"convert"};
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    arguments.insert(arguments.end(), {"--to", "inp", "--output-dir", out});
    const std::string total = std::to_string(inputs.size());

    const CliRun shown = RunOnTerminal(arguments);
    EXPECT_EQ(shown.Status, 1);
    EXPECT_NE(shown.Err.find("\r\033[Kquiltwork-cli: " + total + " of " + total + " done"), std::string::npos)
        << shown.Err;
    EXPECT_EQ(shown.Err.substr(shown.Err.rfind('\r')), "\r\033[K") << "the line is cleared at the end";
    // Every message starts a line of its own, never after the progress.
    std::size_t messages = 0;
    for (std::size_t at = shown.Err.find("quiltwork-cli: " + folder.path("")); at != std::string::npos;
         at = shown.Err.find("quiltwork-cli: " + folder.path(""), at + 1), ++messages)
        EXPECT_TRUE(at == 0 || shown.Err[at - 1] == '\n' || shown.Err.compare(at - 4, 4, "\r\033[K") == 0)
            << shown.Err.substr(0, at);
    EXPECT_EQ(messages, 2u + 6u);

    arguments.push_back("--quiet");
    const CliRun quiet = RunOnTerminal(arguments);
    EXPECT_EQ(quiet.Status, 1);
    EXPECT_EQ(quiet.Err.find(" done"), std::string::npos) << quiet.Err;
}

// What a sanitizer, the C library or valgrind says of a memory fault.
constexpr const char* MemoryFaultReports[] = {"ERROR: AddressSanitizer", "runtime error", "double free", "corrupted",
                                              "Invalid read", "Invalid free"};

// A retype to RIP goes through the toolkit's picture reader on the worker
// threads; the batch must still end as it ran, without a fault at exit once
// the workers are gone. Such a fault happens inside the toolkit, which the
// sanitizers do not watch: valgrind (which the setup installs) sees it in
// the builds without them. The photographs are left out: remapped under
// valgrind they take long and add no road.
TEST_F(CliBatchTest, ABatchDecodingOnWorkersEndsWithoutAMemoryFault)
{
    fs::create_directory(out);
    std::vector<std::string> batch = {QW_CLI_PATH, "convert"};
    std::copy_if(inputs.begin(), inputs.end(), std::back_inserter(batch),
                 [](const std::string& input) { return !input.ends_with(".png"); });
    batch.insert(batch.end(), {"--to", "rip", "--output-dir", out, "--jobs", "3", "--quiet"});
    const std::string valgrind = QStandardPaths::findExecutable("valgrind").toStdString();
#if defined(__SANITIZE_ADDRESS__)
    const bool underValgrind = false; // it cannot watch a program the sanitizer watches
#else
    const bool underValgrind = !valgrind.empty();
#endif
    std::vector<std::vector<std::string>> runs = {batch};
    if (underValgrind) {
        batch.insert(batch.begin(), {valgrind, "--quiet"});
        runs.push_back(batch);
    }
    for (const std::vector<std::string>& run : runs) {
        SCOPED_TRACE(run.front());
        const CliRun ended = RunProgram(run.front(), std::vector<std::string>(run.begin() + 1, run.end()));
        EXPECT_EQ(ended.Status, 1) << "two inputs fail\n" << ended.Err;
        for (const char* report : MemoryFaultReports)
            EXPECT_EQ(ended.Err.find(report), std::string::npos) << ended.Err;
        EXPECT_EQ(Lines(ended.Err), 2u) << ended.Err;
    }
}

} // namespace
} // namespace qw::test
