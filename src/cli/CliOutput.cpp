#include "cli/CliOutput.h"

#include "cli/PngEncoder.h"
#include "core/Display.h"
#include "core/LocalFiles.h"
#include "core/PictureBitmap.h"
#include "document/RetypedPicture.h"
#include "export/IndexedExport.h"
#include "formats/PictureSaving.h"

#include <QFileInfo>

namespace qw::cli {
namespace {

PngPicture RenderedPicture(const PictureBitmap& bitmap)
{
    PngPicture picture{bitmap.width(), bitmap.height(), 3, {}};
    picture.Samples.reserve(bitmap.pixels().size() * 3);
    for (const PictureBitmap::Pixel pixel : bitmap.pixels()) {
        const Color color = PictureBitmap::ColorOf(pixel);
        picture.Samples.insert(picture.Samples.end(), {static_cast<std::uint8_t>(RedOf(color)),
                                                       static_cast<std::uint8_t>(GreenOf(color)),
                                                       static_cast<std::uint8_t>(BlueOf(color))});
    }
    return picture;
}

PngPicture ValuesPicture(const PictureBitmap& bitmap)
{
    PngPicture picture{bitmap.width(), bitmap.height(), 1, {}};
    picture.Samples.reserve(bitmap.pixels().size());
    for (const PictureBitmap::Pixel pixel : bitmap.pixels())
        picture.Samples.push_back(PictureBitmap::ValueOf(pixel));
    return picture;
}

// Written through the same atomic road as the Atari formats, so a failure
// leaves no partial file. Empty on success, otherwise the reason.
std::string WritePng(const PngPicture& picture, const std::string& fileName)
{
    const std::vector<std::uint8_t> bytes = EncodePng(picture);
    if (bytes.empty())
        return "the picture cannot be encoded as PNG";
    return WriteFileAtomically(fileName, bytes);
}

} // namespace

std::string OutputFormat::extension() const
{
    switch (Kind) {
    case OutputKind::Atari: return Atari->SaveExtension;
    case OutputKind::Export: return Export->Extension;
    case OutputKind::Rendered:
    case OutputKind::Values: break;
    }
    return ".png";
}

std::optional<OutputFormat> FormatOfName(const std::string& fileName, const CliRequest& request)
{
    const bool png = QFileInfo(QString::fromStdString(fileName)).suffix().compare("png", Qt::CaseInsensitive) == 0;
    if (png && !request.IndexedPng)
        return OutputFormat{};
    if (const ExportFormatInfo* exported = ExportFormatForName(fileName))
        return OutputFormat{OutputKind::Export, nullptr, exported};
    if (const PictureKind* kind = KindForSaveExtension(fileName))
        return OutputFormat{OutputKind::Atari, kind};
    return std::nullopt;
}

std::string WriteOutput(CliPicture& picture, const OutputFormat& format, const std::string& fileName,
                        std::vector<std::string>& notes)
{
    std::string reason;
    std::string written = fileName;
    switch (format.Kind) {
    case OutputKind::Rendered:
    {
        const PictureBitmap shown =
            ShownPicture(picture.bitmap(), picture.record(), picture.canvas().Palette, format.Shown);
        reason = WritePng(RenderedPicture(shown), fileName);
        break;
    }
    case OutputKind::Values: reason = WritePng(ValuesPicture(picture.bitmap()), fileName); break;
    case OutputKind::Atari:
    {
        const WrittenCopy copy = WritePictureAs(picture.canvas(), format.Atari->Type, written);
        reason = copy.Error;
        if (reason.empty() && copy.MatchedByColor)
            notes.push_back(written + ": " + MatchedColorsNote(format.Atari->Type));
        const int lines = picture.record().Height;
        if (const int kept = LinesWritten(picture.record(), *format.Atari, copy.MatchedByColor);
            reason.empty() && kept < lines)
            notes.push_back(written + ": " + LinesKeptNote(*format.Atari, kept, lines));
        break;
    }
    case OutputKind::Export:
    {
        // The export's messages name the file they are about.
        std::string error = ExportPicture(picture.canvas(), picture.state().Screen, format.Export->Format, written);
        if (error.empty() && format.Export->EncodeIndexed != nullptr)
            if (const std::string note = IndexedExportNote(picture.bitmap()); !note.empty())
                notes.push_back(written + ": " + note);
        return error;
    }
    }
    return reason.empty() ? reason : written + ": " + reason;
}

} // namespace qw::cli
