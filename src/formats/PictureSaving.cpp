#include "formats/PictureSaving.h"

#include "core/LocalFiles.h"
#include "formats/PictureFile.h"

namespace qw {

void EncodeScreenMemory(const Canvas& canvas, ScreenMemory& screen)
{
    canvas.Kind.Write(canvas.Bitmap, canvas.Doc, screen);
}

std::string SavedFileName(const std::string& fileName, const PictureKind& as)
{
    return ChangeFileExt(fileName, as.SaveExtension);
}

std::string WritePicture(const Canvas& canvas, ScreenMemory& screen, const PictureKind& as, std::string& fileName)
{
    const FileImage bytes = as.Write(canvas.Bitmap, canvas.Doc, screen);
    const std::string target = SavedFileName(fileName, as);
    std::string error = WriteFileAtomically(target, bytes);
    if (error.empty())
        fileName = target;
    return error;
}

} // namespace qw
