#include "convert/GifFile.h"

#include <algorithm>

namespace qw {
namespace {

GifFileType* OpenFromMemory(void* source, InputFunc read)
{
    int error = 0;
    return DGifOpen(source, read, &error);
}

bool SkipExtension(GifFileType* gif)
{
    int label = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &label, &block) != GIF_OK)
        return false;
    while (block != nullptr)
        if (DGifGetExtensionNext(gif, &block) != GIF_OK)
            return false;
    return true;
}

// Passes over the compressed sub-blocks up to the empty one that ends them.
bool SkipImageData(GifFileType* gif)
{
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) != GIF_OK)
        return false;
    while (block != nullptr)
        if (DGifGetCodeNext(gif, &block) != GIF_OK)
            return false;
    return true;
}

} // namespace

GifFile::GifFile(std::span<const std::uint8_t> bytes)
    : source_{bytes}, handle_(OpenFromMemory(&source_, ReadFromMemory))
{
}

// Hands giflib what is left of the file; a short count is how it learns
// that the file has ended.
int GifFile::ReadFromMemory(GifFileType* gif, GifByteType* into, int count)
{
    Source& source = *static_cast<Source*>(gif->UserData);
    const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
    const std::size_t given = std::min(wanted, source.Bytes.size() - source.Position);
    if (given < wanted)
        source.RanOut = true;
    std::copy_n(source.Bytes.begin() + static_cast<std::ptrdiff_t>(source.Position), given, into);
    source.Position += given;
    return static_cast<int>(given);
}

GifWalk GifFile::walkToFirstImage()
{
    if (!handle_)
        return source_.RanOut ? GifWalk::CutShort : GifWalk::NotGif;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(handle(), &record) == GIF_OK) {
        if (record == TERMINATE_RECORD_TYPE)
            return GifWalk::NoImage;
        if (record == IMAGE_DESC_RECORD_TYPE) {
            // The header alone: DGifGetImageDesc would also keep a copy
            // among the saved images, which nothing here reads.
            return DGifGetImageHeader(handle()) == GIF_OK ? GifWalk::AtFirstImage : failure();
        }
        if (!SkipExtension(handle()))
            return failure();
    }
    return failure();
}

// A stray byte where a block should start means the rest of the file is not
// what it claims, just as when the file ends early.
GifWalk GifFile::failure() const
{
    if (source_.RanOut || handle_->Error == D_GIF_ERR_WRONG_RECORD)
        return GifWalk::CutShort;
    return GifWalk::Undecodable;
}

bool GifIsCutShort(std::span<const std::uint8_t> bytes)
{
    GifFile file(bytes);
    const GifWalk walk = file.walkToFirstImage();
    if (walk != GifWalk::AtFirstImage)
        return walk == GifWalk::CutShort;
    return !SkipImageData(file.handle()) && file.ranOut();
}

} // namespace qw
