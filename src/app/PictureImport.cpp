#include "app/PictureImport.h"

#include "convert/IndexedImport.h"
#include "core/AppState.h"
#include "formats/PictureFile.h"

#include <QFileInfo>
#include <QImageReader>

namespace qw {
namespace {

QString Suffix(const std::string& fileName) { return QFileInfo(QString::fromStdString(fileName)).suffix().toUpper(); }

// An indexed picture for the import is a few hundred pixels wide; a file far
// larger than any such picture is refused before it is read.
constexpr std::size_t MaxImportFileSize = 64 * 1024 * 1024;

} // namespace

bool IsPcPictureName(const std::string& fileName)
{
    const QString suffix = Suffix(fileName);
    return suffix == "BMP" || suffix == "GIF" || suffix == "PNG" || suffix == "JPG" || suffix == "JPEG";
}

PcPictureLoad LoadPcPicture(const std::string& fileName)
{
    const QString name = QString::fromStdString(fileName);
    if (QFileInfo(name).isDir())
        return {{}, "Cannot read " + fileName + ": it is a folder"};
    // The content decides, not the extension: a PNG saved as .bmp still opens.
    QImageReader reader(name);
    reader.setDecideFormatFromContent(true);
    // The decoder refuses pictures beyond its allocation limit with a vague
    // message; say plainly what is wrong.
    const QSize size = reader.size();
    const qint64 limitBytes = static_cast<qint64>(reader.allocationLimit()) * 1024 * 1024;
    if (size.isValid() && limitBytes > 0 && static_cast<qint64>(size.width()) * size.height() * 4 > limitBytes)
        return {{}, "Cannot read " + fileName + ": the picture is too large (" + std::to_string(size.width()) + " x " +
                        std::to_string(size.height()) + " pixels)"};
    PcPictureLoad load{reader.read(), {}};
    if (load.Picture.isNull())
        load.Message = "Cannot read " + fileName + ": " + reader.errorString().toStdString();
    return load;
}

ImportRoute ImportRouteFor(int filterItem, const std::string& fileName)
{
    switch (filterItem) {
    case 2: return ImportRoute::Bmp;
    case 3: return ImportRoute::Gif;
    case 4: return ImportRoute::Png;
    default: break;
    }
    const QString suffix = Suffix(fileName);
    if (suffix == "BMP")
        return ImportRoute::Bmp;
    if (suffix == "GIF")
        return ImportRoute::Gif;
    if (suffix == "PNG")
        return ImportRoute::Png;
    return ImportRoute::None;
}

PreparedDocument ImportIndexedBitmap(AppState& state, NewImageState& newImage, const IndexedPicture& picture,
                                      const std::string& chosenFile, const std::string& folder)
{
    ConvertedPicture converted = ConvertIndexedPicture(picture, state.ThePalette.AtariPalette);
    const std::string name = MakeImportName(chosenFile, converted.Extension, folder);
    return PrepareDocumentFromBytes(state, newImage, name, std::move(converted.Bytes));
}

PreparedDocument ImportIndexedFile(AppState& state, NewImageState& newImage, const std::string& fileName,
                                   ImportRoute route, const std::string& folder)
{
    const QFileInfo info(QString::fromStdString(fileName));
    if (info.size() > static_cast<qint64>(MaxImportFileSize))
        return OpenFailure(state, OpenStatus::Refused, "Import",
                             "Cannot import " + fileName + ": the file is larger than 64 MB");
    std::vector<std::uint8_t> bytes;
    const std::string error = info.isDir() ? "it is a folder" : ReadPictureFile(fileName, bytes, MaxImportFileSize);
    if (!error.empty())
        return OpenFailure(state, OpenStatus::Unreadable, "Import", "Cannot read " + fileName + ": " + error);
    IndexedLoad load;
    switch (route) {
    case ImportRoute::Bmp: load = ReadIndexedBmp(bytes); break;
    case ImportRoute::Gif: load = ReadIndexedGif(bytes); break;
    case ImportRoute::Png: load = ReadIndexedPng(bytes); break;
    case ImportRoute::None: return OpenFailure(state, OpenStatus::UnknownFormat, "Import", {});
    }
    if (!load.Picture) {
        if (load.Message == OnlyEightBitsMessage)
            return OpenFailure(state, OpenStatus::NotIndexed, {}, load.Message);
        return OpenFailure(state, OpenStatus::Refused, "Import", "Cannot import " + fileName + ": " + load.Message);
    }
    return ImportIndexedBitmap(state, newImage, *load.Picture, fileName, folder);
}

PreparedDocument ImportRemapResult(AppState& state, NewImageState& newImage, const RemapOutput& output,
                                   const std::string& chosenFile, const std::string& folder)
{
    const FileImage handOver = WriteRemapResult(output);
    const IndexedLoad load = ReadIndexedBmp(handOver);
    if (!load.Picture)
        return OpenFailure(state, OpenStatus::Refused, "Open", load.Message);
    return ImportIndexedBitmap(state, newImage, *load.Picture, chosenFile, folder);
}

} // namespace qw
