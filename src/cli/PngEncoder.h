#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qw::cli {

// An 8-bit picture to be written as PNG: one sample per pixel (grey) or three
// (red, green, blue), rows top to bottom without padding.
struct PngPicture {
    int Width = 0;
    int Height = 0;
    int Channels = 3; // 1 grey or 3 RGB
    std::vector<std::uint8_t> Samples;
};

namespace png_detail {

inline std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t count, std::uint32_t crc = 0xFFFFFFFFu)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    for (std::size_t i = 0; i < count; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

inline void AppendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline void AppendChunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size)
{
    AppendBigEndian32(out, static_cast<std::uint32_t>(size));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0)
        out.insert(out.end(), data, data + size);
    AppendBigEndian32(out, Crc32(out.data() + typeStart, 4 + size) ^ 0xFFFFFFFFu);
}

} // namespace png_detail

// The bytes of a PNG file, or nothing when the picture is empty or its
// samples do not fill it.
//
// A writer of its own because Qt's spends most of its time choosing a row
// filter for every row, and on Atari pictures that buys little: zlib's
// fastest level finds the runs along a line and the repeats of the line
// above by itself. Without filters a batch is written about three times faster.
inline std::vector<std::uint8_t> EncodePng(const PngPicture& picture)
{
    using namespace png_detail;
    const std::size_t rowBytes = static_cast<std::size_t>(picture.Width) * picture.Channels;
    if (picture.Width <= 0 || picture.Height <= 0 || (picture.Channels != 1 && picture.Channels != 3) ||
        picture.Samples.size() != rowBytes * picture.Height)
        return {};

    // Each row starts with its filter type, 0 (none).
    QByteArray rows(static_cast<qsizetype>((rowBytes + 1) * picture.Height), '\0');
    for (int y = 0; y < picture.Height; ++y)
        std::memcpy(rows.data() + y * (rowBytes + 1) + 1, picture.Samples.data() + y * rowBytes, rowBytes);
    // qCompress puts the length, 4 bytes, before a plain zlib stream.
    const QByteArray compressed = qCompress(rows, 1);
    if (compressed.size() < 4)
        return {};
    const auto* stream = reinterpret_cast<const std::uint8_t*>(compressed.constData()) + 4;

    std::vector<std::uint8_t> header;
    AppendBigEndian32(header, static_cast<std::uint32_t>(picture.Width));
    AppendBigEndian32(header, static_cast<std::uint32_t>(picture.Height));
    const std::uint8_t colorType = picture.Channels == 3 ? 2 : 0;
    header.insert(header.end(), {8, colorType, 0, 0, 0}); // 8 bits, no interlace

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    file.reserve(static_cast<std::size_t>(compressed.size()) + 64);
    AppendChunk(file, "IHDR", header.data(), header.size());
    AppendChunk(file, "IDAT", stream, static_cast<std::size_t>(compressed.size()) - 4);
    AppendChunk(file, "IEND", nullptr, 0);
    return file;
}

} // namespace qw::cli
