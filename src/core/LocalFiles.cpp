#include "core/LocalFiles.h"

#include "core/InterruptCleanup.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qw {
namespace {

constexpr std::size_t ReadChunk = 64 * 1024;

// Temporary files are named ".quiltwork-XXXXXX.tmp": short, so that a target
// name of any allowed length still leaves room, and recognisable, so that
// one left behind by a killed run is removed by a later one.
constexpr char TemporaryPrefix[] = ".quiltwork-";
constexpr char TemporarySuffix[] = ".tmp";
constexpr int TemporarySuffixLength = 4;
// A write takes milliseconds; a temporary this old belongs to no running one.
constexpr std::time_t StaleAfterSeconds = 3600;

std::string SystemError(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Opens a regular file for reading, refusing anything else before it is
// opened; opened without blocking, in case a pipe took the file's place
// in between, and checked once more.
std::string OpenRegularFile(const std::string& path, int& fd, struct stat& info)
{
    if (stat(path.c_str(), &info) != 0)
        return SystemError(errno);
    if (S_ISDIR(info.st_mode))
        return "it is a folder";
    if (!S_ISREG(info.st_mode))
        return "not a regular file";
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return SystemError(errno);
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return "not a regular file";
    }
    return {};
}

// Reads at most `limit` bytes, the buffer growing with what arrives.
std::string ReadUpTo(int fd, std::size_t expected, std::size_t limit, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    bytes.reserve(std::min(expected, limit));
    while (bytes.size() < limit) {
        const std::size_t done = bytes.size();
        bytes.resize(std::min(limit, done + ReadChunk));
        const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            bytes.resize(done);
            continue;
        }
        if (n < 0) {
            const int error = errno;
            bytes.clear();
            return SystemError(error);
        }
        bytes.resize(done + static_cast<std::size_t>(n));
        if (n == 0)
            break;
    }
    return {};
}

// The file a path names in the end: a symbolic link is followed (a relative
// link from the link's own folder), so that saving replaces the file the
// link points to and the link stays. A path that is no link is its own.
std::string LinkTarget(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
        if (length < 0)
            return path;
        const std::string next(target, static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : FolderOf(path) + '/' + next;
    }
    return path;
}

bool IsOwnTemporary(const char* name)
{
    const std::size_t length = std::strlen(name);
    const std::size_t prefix = sizeof TemporaryPrefix - 1;
    return length == prefix + 6 + TemporarySuffixLength && std::strncmp(name, TemporaryPrefix, prefix) == 0 &&
           std::strcmp(name + length - TemporarySuffixLength, TemporarySuffix) == 0;
}

// Removes the temporaries of runs that were killed before they could.
void RemoveStaleTemporaries(const std::string& folder)
{
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(directory)) {
        if (!IsOwnTemporary(entry->d_name))
            continue;
        const std::string path = folder + '/' + entry->d_name;
        struct stat info {};
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && now - info.st_mtime > StaleAfterSeconds)
            unlink(path.c_str());
    }
    closedir(directory);
}

// One file of a unit on its way: its target and the temporary holding it,
// which an interrupted run removes. A stream has no temporary: its bytes
// are written into the target itself when the others are renamed.
struct PendingFile {
    std::string Target;
    std::string Temporary;
    std::unique_ptr<InterruptCleanup> Cleanup;
    const std::vector<std::uint8_t>* StreamBytes = nullptr;
};

// What an existing target is to a write. As other Unix programs do, a FIFO
// or a character device (a terminal, /dev/stdout, /dev/null) is written
// into, never replaced by a file; a socket or a block device is left alone.
enum class TargetKind { File, Stream, Refused };

TargetKind KindOfTarget(const std::string& target)
{
    struct stat info {};
    if (stat(target.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
        return TargetKind::File; // a folder is refused with its own message
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
        return TargetKind::Stream;
    return TargetKind::Refused;
}

int WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            return errno;
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The process's file creation mask, read once without changing it: setting
// it to read it would give a file another thread makes meanwhile the wrong
// mode.
mode_t CreationMask()
{
    static const mode_t mask = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("Umask:", 0) == 0)
                return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
        const mode_t current = umask(0);
        umask(current);
        return current;
    }();
    return mask;
}

// Writes the bytes under a temporary name beside the target, with the mode,
// owner and group the target has (or a new file's mode). Returns 0 or the
// system's error, in which case no temporary remains.
int WriteTemporary(const std::string& target, const std::vector<std::uint8_t>& bytes, PendingFile& file)
{
    std::string& temporary = file.Temporary;
    // A file the user may not write stays as it is, even where its folder
    // would allow replacing it.
    if (access(target.c_str(), F_OK) == 0 && access(target.c_str(), W_OK) != 0)
        return errno;
    // A folder in the target's place would only fail at the rename, after
    // other files of the unit had been replaced.
    struct stat existing {};
    const bool replaces = stat(target.c_str(), &existing) == 0;
    if (replaces && S_ISDIR(existing.st_mode))
        return EISDIR;
    const std::string folder = FolderOf(target);
    RemoveStaleTemporaries(folder);
    temporary = folder + '/' + TemporaryPrefix + "XXXXXX" + TemporarySuffix;
    int fd = -1;
    {
        // Registered before a signal can ask to remove it.
        const InterruptsHeld held;
        fd = mkostemps(temporary.data(), TemporarySuffixLength, O_CLOEXEC);
        if (fd < 0)
            return errno;
        file.Cleanup = std::make_unique<InterruptCleanup>(InterruptCleanup::Kind::File, temporary);
    }
    int error = fchmod(fd, replaces ? existing.st_mode & 07777 : 0666 & ~CreationMask()) == 0 ? 0 : errno;
    // Owner and group only where the process may set them: a user's own
    // save into a file of another group keeps what it can.
    if (error == 0 && replaces && fchown(fd, existing.st_uid, existing.st_gid) != 0)
        (void)!fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
    if (error == 0)
        error = WriteAll(fd, bytes);
    // No flush to disk before the rename: it would cost more than the whole
    // encoding of a picture, and the rename alone already guarantees that a
    // failed write never leaves a partial file in the target's place.
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        unlink(temporary.c_str());
    return error;
}

// Writes the bytes into a FIFO or a device as they come; opening a FIFO
// waits for its reader, as any writer of a pipe does. Returns 0 or the
// system's error.
int WriteStream(const std::string& target, const std::vector<std::uint8_t>& bytes)
{
    const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    int error = WriteAll(fd, bytes);
    if (close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// Holds an exclusive lock on a folder while a unit's files are renamed, so
// that two programs writing the same unit never mix their files.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ >= 0)
            flock(fd_, LOCK_EX);
    }
    ~FolderLock()
    {
        if (fd_ >= 0)
            close(fd_); // releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

} // namespace

bool PathExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

std::string ReadFileStart(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t limit)
{
    int fd = -1;
    struct stat info {};
    if (std::string error = OpenRegularFile(path, fd, info); !error.empty())
        return error;
    std::string error = ReadUpTo(fd, static_cast<std::size_t>(info.st_size), limit, bytes);
    close(fd);
    return error;
}

std::string ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t limit)
{
    struct stat info {};
    constexpr std::size_t MiB = 1024 * 1024;
    const std::string tooLarge = "the file is larger than " +
                                 (limit % MiB == 0 ? std::to_string(limit / MiB) + " MB" : std::to_string(limit) + " bytes");
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > limit)
        return tooLarge;
    // One byte more than allowed tells a file that grew since.
    std::string error = ReadFileStart(path, bytes, limit + 1);
    if (error.empty() && bytes.size() > limit) {
        bytes.clear();
        return tooLarge;
    }
    return error;
}

std::string WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::string failedPath;
    return WriteFilesTogether({{path, &bytes}}, failedPath);
}

std::string WriteFilesTogether(const std::vector<FileToWrite>& files, std::string& failedPath)
{
    std::vector<PendingFile> pending;
    const auto removeTemporaries = [&pending] {
        for (const PendingFile& file : pending)
            if (!file.Temporary.empty())
                unlink(file.Temporary.c_str());
    };
    for (const FileToWrite& file : files) {
        // The kind is asked of the name as given, the system following every
        // link, the descriptor links of /proc among them: /dev/stdout leads
        // to a pipe that no path names.
        const TargetKind kind = KindOfTarget(file.Path);
        PendingFile next{kind == TargetKind::Stream ? file.Path : LinkTarget(file.Path), {}, {}};
        if (kind == TargetKind::Refused) {
            failedPath = file.Path;
            removeTemporaries();
            return "not a regular file, a FIFO or a character device";
        }
        int error = 0;
        if (kind == TargetKind::Stream) {
            next.StreamBytes = file.Bytes;
            error = access(next.Target.c_str(), W_OK) == 0 ? 0 : errno;
        } else {
            error = WriteTemporary(next.Target, *file.Bytes, next);
        }
        if (error != 0) {
            failedPath = file.Path;
            removeTemporaries();
            return SystemError(error);
        }
        pending.push_back(std::move(next));
    }
    std::optional<FolderLock> lock;
    if (pending.size() > 1)
        lock.emplace(FolderOf(pending.front().Target));
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const PendingFile& file = pending[i];
        int error = 0;
        if (file.StreamBytes != nullptr)
            error = WriteStream(file.Target, *file.StreamBytes);
        else if (std::rename(file.Temporary.c_str(), file.Target.c_str()) != 0)
            error = errno;
        if (error != 0) {
            failedPath = files[i].Path;
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(i));
            removeTemporaries();
            return SystemError(error);
        }
    }
    return {};
}

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace qw
