#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace qw::test {

// A Unix socket bound to a name in the file system for as long as the
// object lives: a special file that is neither a regular file, a FIFO nor a
// device.
class ListeningSocket {
public:
    explicit ListeningSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        EXPECT_LT(path.size(), sizeof address.sun_path) << path;
        std::copy_n(path.begin(), std::min(path.size(), sizeof address.sun_path - 1), address.sun_path);
        EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    }
    ~ListeningSocket()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

private:
    int fd_;
};

} // namespace qw::test
