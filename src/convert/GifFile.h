#pragma once

// GIF files held in memory, read with giflib as far as their first image:
// the import takes that image alone, and the check for files that end too
// soon judges by it. Later frames are never read, so an animation costs no
// more than its first picture and a file missing only its trailer is whole.
// (giflib's DGifSlurp would read every frame, allocating each one's pixels
// before their size could be checked, and fails on a missing trailer.)
#include <gif_lib.h>

#include <cstdint>
#include <memory>
#include <span>

namespace qw {

enum class GifWalk {
    AtFirstImage, // its descriptor and colour table are read; its data comes next
    NotGif,       // no GIF signature
    NoImage,      // the file ends properly before any image
    CutShort,     // the file ends, or holds a byte that starts no block, before the image data
    Undecodable,  // giflib refuses it for another reason, such as a code size beyond 8 bits
};

class GifFile {
public:
    explicit GifFile(std::span<const std::uint8_t> bytes);
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;

    // Skips the extensions before the first image and reads its descriptor.
    GifWalk walkToFirstImage();

    // giflib's state: after walkToFirstImage, Image is the first image's
    // descriptor and SColorMap the file's global colour table.
    GifFileType* handle() const { return handle_.get(); }

    // Whether giflib asked for bytes past the end of the file.
    bool ranOut() const { return source_.RanOut; }

private:
    struct Source {
        std::span<const std::uint8_t> Bytes;
        std::size_t Position = 0;
        bool RanOut = false;
    };
    struct Closer {
        void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
    };

    static int ReadFromMemory(GifFileType* gif, GifByteType* into, int count);
    GifWalk failure() const;

    Source source_;
    std::unique_ptr<GifFileType, Closer> handle_;
};

// Whether the file ends, or breaks off, before the end of its first image's
// data. The data is passed over, not decoded: the check costs next to
// nothing even for pictures far larger than the import takes.
bool GifIsCutShort(std::span<const std::uint8_t> bytes);

} // namespace qw
