#include "formats/PictureSaving.h"

#include "core/LocalFiles.h"
#include "formats/PictureFile.h"

#include <QString>

#include <algorithm>

namespace qw {

void EncodeScreenMemory(const Canvas& canvas, ScreenMemory& screen)
{
    canvas.Kind.Write(canvas.Bitmap, canvas.Doc, screen);
}

std::string SavedFileName(const std::string& fileName, const PictureKind& as)
{
    // A name that already ends with the kind's extension, in any case, is
    // kept as it is: on Linux "Pic.MIC" and "Pic.mic" are two files, and the
    // user named the first.
    if (QString::fromStdString(ExtensionOf(fileName)).compare(as.SaveExtension, Qt::CaseInsensitive) == 0)
        return fileName;
    return ChangeFileExt(fileName, as.SaveExtension);
}

int LinesWritten(const DocumentRecord& doc, const PictureKind& as, bool matchedByColor)
{
    if (!matchedByColor && IsOneScreenKind(as.Type) && IsOneScreenKind(doc.Type))
        return std::clamp(doc.Height, 1, MaxScreenLines);
    return as.Geometry.Height;
}

std::string LinesKeptNote(const PictureKind& as, int kept, int lines)
{
    return std::string(as.Name) + " files hold " + std::to_string(kept) + " lines here: the last " +
           std::to_string(lines - kept) + " of the picture's " + std::to_string(lines) + " are not kept";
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
