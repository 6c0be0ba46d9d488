#include "formats/PictureFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qw {

std::string ReadPictureFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t limit)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString().toStdString();
    const qint64 size = file.size(); // 0 for devices and pipes, whose length is unknown
    bytes.resize(size > 0 ? std::min<std::size_t>(static_cast<std::size_t>(size), limit) : limit);
    const qint64 count = file.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (count < 0) {
        bytes.clear();
        return file.errorString().toStdString();
    }
    bytes.resize(static_cast<std::size_t>(count));
    return {};
}

std::string ExtensionOf(const std::string& fileName)
{
    const std::size_t slash = fileName.find_last_of('/');
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return fileName.substr(dot);
}

std::string ChangeFileExt(const std::string& fileName, const std::string& extension)
{
    const std::string current = ExtensionOf(fileName);
    return fileName.substr(0, fileName.size() - current.size()) + extension;
}

std::string WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // A file the user may not write stays as it is, even where its folder
    // would allow replacing it.
    if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0)
        return std::strerror(errno);

    std::string temporary = path + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    // The temporary file is private; the result gets what a new file would
    // get, or the mode of the file it replaces.
    struct stat target {};
    const mode_t mask = umask(0);
    umask(mask);
    const mode_t mode = stat(path.c_str(), &target) == 0 ? target.st_mode & 07777 : 0666 & ~mask;
    int error = fchmod(fd, mode) == 0 ? 0 : errno;
    std::size_t done = 0;
    while (error == 0 && done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            error = errno;
        else if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    if (close(fd) != 0 && error == 0)
        error = errno;
    // No flush to disk before the rename: it would cost more than the whole
    // encoding of a picture, and the rename alone already guarantees that a
    // failed write never leaves a partial file in the target's place.
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return std::strerror(error);
    }
    return {};
}

} // namespace qw
