#include "document/SavedPicture.h"

#include "document/AppState.h"
#include "document/DocumentOpener.h"
#include "document/NewImageState.h"

#include <algorithm>

namespace qw {

bool FileHoldsPicture(const std::string& fileName, const PictureBitmap& picture, const Palette& palette)
{
    AppState scratch;
    scratch.ThePalette = palette;
    NewImageState newImage;
    const OpenedPicture reread = OpenPicture(scratch, newImage, fileName);
    if (!reread.Bitmap || reread.Bitmap->width() != picture.width() || reread.Bitmap->height() != picture.height())
        return false;
    return std::equal(picture.pixels().begin(), picture.pixels().end(), reread.Bitmap->pixels().begin());
}

} // namespace qw
