#include "document/DocumentImport.h"

#include "convert/IndexedImport.h"
#include "convert/PictureDamage.h"
#include "document/AppState.h"
#include "core/LocalFiles.h"

#include <filesystem>

namespace qw {
namespace {

// An indexed picture for the import is a few hundred pixels wide; a file far
// larger than any such picture is refused before it is read.
constexpr std::size_t MaxImportFileSize = 64 * 1024 * 1024;

PreparedDocument OpenConverted(AppState& state, NewImageState& newImage, ConvertedPicture converted,
                               const std::string& chosenFile, const std::string& folder)
{
    const std::filesystem::path name = std::filesystem::path(folder) / MakeImportName(chosenFile, converted.Extension, folder);
    return PrepareDocumentFromBytes(state, newImage, name.string(), std::move(converted.Bytes));
}

} // namespace

PreparedDocument ImportIndexedBitmap(AppState& state, NewImageState& newImage, const IndexedPicture& picture,
                                      const std::string& chosenFile, const std::string& folder)
{
    return OpenConverted(state, newImage, ConvertIndexedPicture(picture, state.ThePalette.AtariPalette), chosenFile,
                         folder);
}

PreparedDocument ImportIndexedFile(AppState& state, NewImageState& newImage, const std::string& fileName,
                                   ImportRoute route, const std::string& folder)
{
    std::vector<std::uint8_t> bytes;
    const std::string error = ReadWholeFile(fileName, bytes, MaxImportFileSize);
    if (!error.empty())
        return OpenFailure(state, OpenStatus::Unreadable, "Import", "Cannot import " + fileName + ": " + error);
    if (IsCutShort(bytes))
        return OpenFailure(state, OpenStatus::Refused, "Import",
                           "Cannot import " + fileName + ": " + DamagedPictureMessage);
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
    // The type chosen in the dialog stands: a result that happens to use few
    // colours must not become a picture of a smaller type.
    return OpenConverted(state, newImage,
                         ConvertIndexedPicture(*load.Picture, ConverterFor(output.Target), state.ThePalette.AtariPalette),
                         chosenFile, folder);
}

} // namespace qw
