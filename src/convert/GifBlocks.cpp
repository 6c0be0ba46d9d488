#include "convert/GifBlocks.h"

namespace qw {
namespace {

GifImageBlock Missing(std::string problem, bool cutShort)
{
    GifImageBlock block;
    block.Problem = std::move(problem);
    block.CutShort = cutShort;
    return block;
}

constexpr std::uint8_t GifTrailer = 0x3B;

} // namespace

GifImageBlock ReadGifFirstImage(std::span<const std::uint8_t> bytes)
{
    GifCursor file(bytes);
    if (!file.has(GifScreenDescriptorEnd) || bytes[0] != 'G' || bytes[1] != 'I' || bytes[2] != 'F')
        return Missing("not a GIF picture", false);
    for (int i = 0; i < 10; ++i)
        file.byte(); // signature, version and logical screen size
    const int screenFlags = file.byte();
    file.byte(); // background index
    file.byte(); // aspect ratio
    std::vector<Color> globalTable;
    if ((screenFlags & 0x80) != 0 && !file.readColorTable((screenFlags & 7) + 1, globalTable))
        return Missing("the GIF colour table is cut short", true);

    while (file.has(1)) {
        const std::uint8_t kind = file.byte();
        if (kind == GifExtensionIntroducer) {
            file.byte(); // label
            file.subBlocks();
            if (file.endedEarly())
                return Missing("the GIF file ends inside a block", true);
            continue;
        }
        if (kind != GifImageSeparator)
            return Missing("the GIF file holds no picture", kind != GifTrailer);

        GifImageBlock image;
        if (!file.has(10))
            return Missing("the GIF image header is cut short", true);
        file.word(); // left and top: the picture is the image itself
        file.word();
        image.Width = file.word();
        image.Height = file.word();
        const int imageFlags = file.byte();
        image.Interlaced = (imageFlags & 0x40) != 0;
        if ((imageFlags & 0x80) != 0) {
            if (!file.readColorTable((imageFlags & 7) + 1, image.Palette))
                return Missing("the GIF colour table is cut short", true);
        } else {
            image.Palette = globalTable;
        }
        image.MinimumCodeSize = file.byte();
        image.Data = file.subBlocks();
        image.CutShort = file.endedEarly();
        return image;
    }
    return Missing("the GIF file holds no picture", true);
}

} // namespace qw
