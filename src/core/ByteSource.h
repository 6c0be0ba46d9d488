#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qw {

// The bytes of a picture file, read the way the old formats were read: a
// cursor that hands out what is there and simply stops at the end, so a
// short file yields short reads and never an error.
class ByteSource {
public:
    explicit ByteSource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // Copies up to count bytes into dest and advances; returns how many were copied.
    std::size_t read(std::uint8_t* dest, std::size_t count)
    {
        const std::size_t n = std::min(count, remaining());
        if (n > 0)
            std::memcpy(dest, bytes_.data() + position_, n);
        position_ += n;
        return n;
    }

    // Reads one byte; 0 once the data has ended.
    std::uint8_t readByte()
    {
        std::uint8_t byte = 0;
        read(&byte, 1);
        return byte;
    }

    void skip(std::size_t count) { position_ += std::min(count, remaining()); }
    void seek(std::size_t position) { position_ = std::min(position, bytes_.size()); }

    std::size_t position() const { return position_; }
    std::size_t size() const { return bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - position_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace qw
