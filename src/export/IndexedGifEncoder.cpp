// The GIF encoding of an indexed picture, by giflib: the toolkit reads GIF
// but does not write it.
#include "export/IndexedExport.h"

#include <gif_lib.h>

#include <memory>

namespace qw {
namespace {

int AppendToVector(GifFileType* gif, const GifByteType* data, int length)
{
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    bytes->insert(bytes->end(), data, data + length);
    return length;
}

struct ColorMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Closes the file on every road out; giflib frees it in the same call.
struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

} // namespace

std::vector<std::uint8_t> EncodeIndexedGif(const IndexedPicture& picture)
{
    std::vector<GifColorType> colors(256, GifColorType{0, 0, 0});
    for (std::size_t entry = 0; entry < colors.size() && entry < picture.Palette.size(); ++entry) {
        const Color color = picture.Palette[entry];
        colors[entry] = {static_cast<GifByteType>(RedOf(color)), static_cast<GifByteType>(GreenOf(color)),
                         static_cast<GifByteType>(BlueOf(color))};
    }
    const std::unique_ptr<ColorMapObject, ColorMapDeleter> map(GifMakeMapObject(256, colors.data()));
    if (!map)
        return {};

    std::vector<std::uint8_t> bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, AppendToVector, &error));
    if (!gif || EGifPutScreenDesc(gif.get(), picture.Width, picture.Height, 8, 0, map.get()) != GIF_OK ||
        EGifPutImageDesc(gif.get(), 0, 0, picture.Width, picture.Height, false, nullptr) != GIF_OK)
        return {};
    std::vector<GifPixelType> row(static_cast<std::size_t>(picture.Width));
    for (int y = 0; y < picture.Height; ++y) {
        std::copy_n(picture.Indices.begin() + static_cast<std::ptrdiff_t>(y) * picture.Width, picture.Width,
                    row.begin());
        if (EGifPutLine(gif.get(), row.data(), picture.Width) != GIF_OK)
            return {};
    }
    // Closing writes the trailer; it must succeed for the file to be whole.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK)
        return {};
    return bytes;
}

} // namespace qw
