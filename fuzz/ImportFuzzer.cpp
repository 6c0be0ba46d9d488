// libFuzzer target over the import of indexed PC pictures. The first input
// byte picks the reader (BMP, GIF or PNG), the rest is the file. A picture
// that decodes is converted, and the converted Atari file must then open as
// a document of its kind. GIF files go through giflib both in the reader and
// in the check for files that end too soon, and the two must agree.

#include "convert/IndexedImport.h"
#include "convert/PictureDamage.h"
#include "core/PictureBitmap.h"
#include "document/AppState.h"
#include "document/DocumentOpener.h"
#include "document/NewImageState.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace qw {
namespace {

constexpr std::uint8_t GifSelector = 1;

IndexedLoad ReadIndexed(std::uint8_t selector, std::span<const std::uint8_t> file)
{
    switch (selector % 3) {
    case 0: return ReadIndexedBmp(file);
    case GifSelector: return ReadIndexedGif(file);
    default: return ReadIndexedPng(file);
    }
}

void ImportAndOpen(std::uint8_t selector, std::span<const std::uint8_t> file)
{
    const IndexedLoad load = ReadIndexed(selector, file);
    if (!load.Picture)
        return;
    const IndexedPicture& picture = *load.Picture;
    if (picture.Indices.size() != static_cast<std::size_t>(picture.Width) * picture.Height || picture.Palette.empty() ||
        picture.Palette.size() > 256)
        __builtin_trap(); // the reader handed over a picture that is not what it says
    if (selector % 3 == GifSelector && IsCutShort(file))
        __builtin_trap(); // a picture from a file whose first image ends early

    const auto state = std::make_unique<AppState>();
    ConvertedPicture converted = ConvertIndexedPicture(picture, state->ThePalette.AtariPalette);
    NewImageState newImage;
    const PreparedDocument prepared =
        PrepareDocumentFromBytes(*state, newImage, "imported" + converted.Extension, std::move(converted.Bytes));
    if (prepared.Status != OpenStatus::Ready)
        __builtin_trap(); // a converted picture must open
    PictureBitmap bitmap;
    FinishDocument(*state, prepared, bitmap);
}

} // namespace
} // namespace qw

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    qw::ImportAndOpen(data[0], std::span<const std::uint8_t>(data + 1, size - 1));
    return 0;
}
