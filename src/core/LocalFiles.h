#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qw {

// Files on the local disk, named as the system names them: a path is bytes,
// not text, so a name that is not UTF-8 opens as any other. Every failure is
// returned in words ("it is a folder", "not a regular file", the system's
// own message); an empty string means success.

// Whether anything (a file, a folder, a device) has this name.
bool PathExists(const std::string& path);

// Reads the start of a regular file, at most `limit` bytes, allocating only
// as much as the file holds. What is not a regular file is refused before it
// is opened, so that a pipe never blocks and a device never streams.
std::string ReadFileStart(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t limit);

// Reads a whole regular file of at most `limit` bytes; a longer one is
// refused without being read ("the file is larger than 64 MB").
std::string ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t limit);

// Writes a file beside its target under a short temporary name and renames
// it into place, so that a failed write leaves any existing file as it was.
// A symbolic link stays a link: the file it points to is replaced, and a
// replaced file keeps its mode, and its owner and group where the process
// may set them. A FIFO or a character device in the target's place (such as
// /dev/stdout) is written into as a stream and stays what it is; any other
// target that is not a regular file is refused, a folder among them.
std::string WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Several files that belong together (a source and the data it includes)
// written as one unit: all are written under temporary names first and only
// then renamed into place, one program's set at a time (a stream is written
// at its turn among the renames); a failure before the renames leaves every
// old file as it was and no temporary behind. On a
// failure, failedPath names the file it was about.
struct FileToWrite {
    std::string Path;
    const std::vector<std::uint8_t>* Bytes;
};
std::string WriteFilesTogether(const std::vector<FileToWrite>& files, std::string& failedPath);

// The last component of a path: the name of the file without its folder.
std::string FileNameOf(const std::string& path);

} // namespace qw
