// Files read and written by their system names: anything but a regular file
// refused before it is opened, memory that follows the data, links and
// modes kept, FIFOs and devices written into, and files that belong together
// written as one unit.
#include "core/LocalFiles.h"
#include "support/ListeningSocket.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace qw::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(LocalFiles, OnlyRegularFilesAreRead)
{
    const TempFolder folder;
    const std::string fifo = folder.path("pipe.mic");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = folder.path("zero.png");
    fs::create_symlink("/dev/zero", device);
    fs::create_directory(folder.path("folder.mic"));
    const struct {
        std::string Path;
        const char* Reason;
    } cases[] = {
        {fifo, "not a regular file"}, // would block for ever
        {device, "not a regular file"}, // would stream without end
        {folder.path("folder.mic"), "it is a folder"},
        {folder.path("missing.mic"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes{1, 2, 3};
        EXPECT_EQ(ReadFileStart(c.Path, bytes, 1024), c.Reason) << c.Path;
        EXPECT_EQ(ReadWholeFile(c.Path, bytes, 1024), c.Reason) << c.Path;
    }
}

TEST(LocalFiles, MemoryFollowsTheData)
{
    const TempFolder folder;
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(ReadWholeFile(folder.write("empty.png", {}), bytes, 64 * 1024 * 1024), "");
    EXPECT_TRUE(bytes.empty());
    EXPECT_LT(bytes.capacity(), 1024u * 1024) << "no buffer of the limit's size for an empty file";

    const std::string large = folder.write("large.png", Bytes(3000, 7));
    EXPECT_EQ(ReadWholeFile(large, bytes, 2999), "the file is larger than 2999 bytes");
    EXPECT_TRUE(bytes.empty());
    ASSERT_EQ(ReadFileStart(large, bytes, 100), "");
    EXPECT_EQ(bytes, Bytes(100, 7));
}

TEST(LocalFiles, NamesThatAreNotUtf8)
{
    const TempFolder folder;
    const std::string name = folder.path("bild\xe4.mic");
    ASSERT_EQ(WriteFileAtomically(name, {1, 2, 3}), "");
    EXPECT_TRUE(PathExists(name));
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(ReadWholeFile(name, bytes, 100), "");
    EXPECT_EQ(bytes, Bytes({1, 2, 3}));
}

TEST(LocalFiles, ASaveThroughALinkReplacesItsTargetAndKeepsTheMode)
{
    const TempFolder folder;
    fs::create_directory(folder.path("pictures"));
    const std::string target = folder.write("pictures/real.mic", {1});
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    const std::string link = folder.path("link.mic");
    fs::create_symlink("pictures/real.mic", link); // relative to the link's folder

    ASSERT_EQ(WriteFileAtomically(link, {4, 5}), "");
    EXPECT_TRUE(fs::is_symlink(link));
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(ReadWholeFile(target, bytes, 100), "");
    EXPECT_EQ(bytes, Bytes({4, 5}));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    EXPECT_EQ(NamesIn(folder.path("pictures")), std::vector<std::string>{"real.mic"}) << "no temporary left";
}

TEST(LocalFiles, TheLongestNameStillGetsItsTemporary)
{
    const TempFolder folder;
    const std::string name = folder.path(std::string(251, 'a') + ".mic"); // 255 bytes, the most a name may have
    EXPECT_EQ(WriteFileAtomically(name, {1}), "");
    EXPECT_TRUE(PathExists(name));
}

TEST(LocalFiles, ALaterWriteRemovesOnlyStaleTemporaries)
{
    const TempFolder folder;
    const std::string stale = folder.write(".quiltwork-abcdef.tmp", {1});
    const std::string fresh = folder.write(".quiltwork-ghijkl.tmp", {1});
    const struct timeval old[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(utimes(stale.c_str(), old), 0);

    ASSERT_EQ(WriteFileAtomically(folder.path("picture.mic"), {1}), "");
    EXPECT_FALSE(PathExists(stale));
    EXPECT_TRUE(PathExists(fresh)) << "it may be another program's write in progress";
}

TEST(LocalFiles, FilesOfOneUnitAreReplacedTogetherOrNotAtAll)
{
    const TempFolder folder;
    const std::string data = folder.write("astro.dat", {1});
    const std::string source = folder.path("astro.asm");
    fs::create_directory(source); // the second file cannot take its place
    const Bytes newData{2}, newSource{3};
    std::string failedPath;
    EXPECT_EQ(WriteFilesTogether({{data, &newData}, {source, &newSource}}, failedPath), "Is a directory");
    EXPECT_EQ(failedPath, source);
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(ReadWholeFile(data, bytes, 10), "");
    EXPECT_EQ(bytes, Bytes({1})) << "the old data stays beside the old source";
    EXPECT_EQ(NamesIn(folder.path("")), (std::vector<std::string>{"astro.asm", "astro.dat"}));

    fs::remove(source);
    ASSERT_EQ(WriteFilesTogether({{data, &newData}, {source, &newSource}}, failedPath), "");
    ASSERT_EQ(ReadWholeFile(source, bytes, 10), "");
    EXPECT_EQ(bytes, newSource);
}

// As other Unix programs do, a write into a FIFO or a character device goes
// into it: the FIFO's reader receives the bytes, and neither the FIFO nor a
// link to a device is replaced by a file.
TEST(LocalFiles, AFifoOrADeviceIsWrittenIntoAndKeepsItsKind)
{
    const TempFolder folder;
    const std::string fifo = folder.path("pipe.png");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = folder.path("null.png");
    fs::create_symlink("/dev/null", device);
    const Bytes bytes = PatternBytes(200000); // more than a pipe holds at once

    // Held open here, so that no open of the FIFO waits, whatever the write
    // does with it; the reader sees the end once this is closed too.
    const int heldOpen = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(heldOpen, 0);
    Bytes received;
    std::thread reader([&] { received = ReadAll(fifo); });
    EXPECT_EQ(WriteFileAtomically(fifo, bytes), "");
    close(heldOpen);
    reader.join();
    EXPECT_EQ(received, bytes);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));

    // A pipe that no path names, reached as /dev/stdout reaches one.
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    std::thread pipeReader([&] { received = ReadAll("/proc/self/fd/" + std::to_string(pipeEnds[0])); });
    EXPECT_EQ(WriteFileAtomically("/proc/self/fd/" + std::to_string(pipeEnds[1]), bytes), "");
    close(pipeEnds[1]);
    pipeReader.join();
    close(pipeEnds[0]);
    EXPECT_EQ(received, bytes);

    EXPECT_EQ(WriteFileAtomically(device, bytes), "");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(device)));
    EXPECT_TRUE(fs::is_character_file(fs::status(device)));
    EXPECT_EQ(NamesIn(folder.path("")), (std::vector<std::string>{"null.png", "pipe.png"})) << "no temporary left";
}

// A socket is neither a file to replace nor a stream to write into.
TEST(LocalFiles, ASocketIsNotWritten)
{
    const TempFolder folder;
    const std::string socketPath = folder.path("socket.png");
    const ListeningSocket listening(socketPath);
    EXPECT_EQ(WriteFileAtomically(socketPath, {1, 2, 3}), "not a regular file, a FIFO or a character device");
    EXPECT_TRUE(fs::is_socket(fs::symlink_status(socketPath)));
    EXPECT_EQ(NamesIn(folder.path("")), std::vector<std::string>{"socket.png"}) << "no temporary left";
}

} // namespace
} // namespace qw::test
