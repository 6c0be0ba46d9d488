// GIF pictures, decoded by giflib rather than by the toolkit: the toolkit's
// reader hands back 32-bit colours, and the import needs the very indices
// and colour table of the file, filler entries and duplicates included.
#include "convert/GifFile.h"
#include "convert/IndexedPicture.h"
#include "convert/PictureDamage.h"

namespace qw {
namespace {

IndexedLoad Refusal(std::string message)
{
    IndexedLoad load;
    load.Message = std::move(message);
    return load;
}

// Every entry the table holds: a table is a power of two long, and the
// entries past those the picture uses are part of what the import keeps.
std::vector<Color> ColorsOf(const ColorMapObject& table)
{
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(table.ColorCount));
    for (int entry = 0; entry < table.ColorCount; ++entry) {
        const GifColorType& color = table.Colors[entry];
        colors.push_back(MakeColor(color.Red, color.Green, color.Blue));
    }
    return colors;
}

GifPixelType* RowStart(IndexedPicture& picture, int row)
{
    return picture.Indices.data() + static_cast<std::ptrdiff_t>(row) * picture.Width;
}

// Interlaced images store every eighth row from row 0, then every eighth
// from row 4, every fourth from row 2 and every second from row 1; each row
// is put where it is shown.
bool ReadInterlacedRows(GifFileType* gif, IndexedPicture& picture)
{
    constexpr int firstRow[] = {0, 4, 2, 1};
    constexpr int rowStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int row = firstRow[pass]; row < picture.Height; row += rowStep[pass])
            if (DGifGetLine(gif, RowStart(picture, row), picture.Width) != GIF_OK)
                return false;
    return true;
}

// False when the data is damaged, stops before the last pixel, or the file
// ends before the data does.
bool ReadIndices(GifFileType* gif, IndexedPicture& picture)
{
    picture.Indices.resize(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height));
    if (gif->Image.Interlace)
        return ReadInterlacedRows(gif, picture);
    return DGifGetLine(gif, picture.Indices.data(), picture.Width * picture.Height) == GIF_OK;
}

// The image's own colour table wins over the file's global one. The image's
// place on the logical screen is not looked at: the picture is the image.
IndexedLoad ReadFirstImage(GifFileType* gif)
{
    const GifImageDesc& image = gif->Image;
    const ColorMapObject* table = image.ColorMap != nullptr ? image.ColorMap : gif->SColorMap;
    if (table == nullptr)
        return Refusal("the GIF picture has no colour table");
    if (image.Width == 0 || image.Height == 0)
        return Refusal("the GIF picture has no pixels");
    // Checked before anything is allocated for the pixels.
    if (IsTooLargeToImport(image.Width, image.Height))
        return Refusal("the GIF picture is too large to import");

    IndexedPicture picture;
    picture.Width = image.Width;
    picture.Height = image.Height;
    picture.Palette = ColorsOf(*table);
    if (!ReadIndices(gif, picture))
        return Refusal(DamagedPictureMessage);
    IndexedLoad load;
    load.Picture = std::move(picture);
    return load;
}

} // namespace

IndexedLoad ReadIndexedGif(std::span<const std::uint8_t> bytes)
{
    GifFile file(bytes);
    switch (file.walkToFirstImage()) {
    case GifWalk::AtFirstImage: return ReadFirstImage(file.handle());
    case GifWalk::NotGif: return Refusal("not a GIF picture");
    case GifWalk::NoImage: return Refusal("the GIF file holds no picture");
    case GifWalk::CutShort: return Refusal(DamagedPictureMessage);
    case GifWalk::Undecodable: break;
    }
    return Refusal("cannot decode this GIF picture");
}

} // namespace qw
