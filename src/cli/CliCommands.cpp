#include "cli/CliCommands.h"

#include "cli/CliEffect.h"
#include "cli/CliOpening.h"
#include "cli/CliRemap.h"
#include "cli/PngEncoder.h"
#include "convert/PictureImport.h"
#include "export/PictureExport.h"
#include "core/PictureBitmap.h"
#include "document/RetypedPicture.h"
#include "core/LocalFiles.h"
#include "formats/PictureKinds.h"
#include "formats/PictureSaving.h"
#include "palette/AtariPalette.h"

#include <QFileInfo>

#include <cstdio>
#include <filesystem>
#include <set>

namespace qw::cli {
namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// ---- Palette ------------------------------------------------------------

// Builds the palette in use once for the whole call. Empty on success,
// otherwise the failure message.
std::string PreparePalette(const CliRequest& request, Palette& palette)
{
    if (request.PalettePath) {
        // A palette the user names must be used; the editor's quiet fallbacks
        // to the built-in or previous table would hide the mistake.
        const std::string& path = *request.PalettePath;
        std::string reason;
        switch (LoadPal(palette, path, &reason)) {
        case PaletteLoad::Loaded: break;
        case PaletteLoad::NotFound: return path + ": no such palette file";
        case PaletteLoad::WrongSize: return path + ": a palette file has exactly 768 bytes";
        case PaletteLoad::ReadError: return path + ": cannot be read: " + reason;
        }
    } else if (const std::optional<PaletteAdjustment>& levels = request.Adjustment) {
        GeneratePalette(palette, levels->BlackLevel, levels->WhiteLevel, levels->Saturation);
    }
    MovePal(palette);
    return {};
}

// ---- Information ------------------------------------------------------------

std::string HexRegisters(const std::array<std::uint8_t, 16>& colors)
{
    std::string text;
    char hex[4];
    for (const std::uint8_t color : colors) {
        std::snprintf(hex, sizeof hex, "%02X", color);
        if (!text.empty())
            text += ' ';
        text += hex;
    }
    return text;
}

void PrintInfo(const std::string& fileName, const DocumentRecord& doc)
{
    std::printf("file: %s\ntype: %s\nsize: %dx%d\ncolors1: %s\ncolors2: %s\n", fileName.c_str(),
                KindOf(doc.Type).Name, doc.Width, doc.Height, HexRegisters(doc.Colors1).c_str(),
                HexRegisters(doc.Colors2).c_str());
}

// ---- Output -----------------------------------------------------------------

enum class OutputKind {
    Rendered, // PNG of the displayed colours
    Values,   // greyscale PNG of the pixel values
    Atari,    // a file format's writer
    Export,   // a format of Export As
};

struct OutputFormat {
    OutputKind Kind = OutputKind::Rendered;
    const PictureKind* Atari = nullptr;        // for Atari
    const ExportFormatInfo* Export = nullptr; // for Export

    // The extension the written file ends with.
    std::string extension() const
    {
        switch (Kind) {
        case OutputKind::Atari: return Atari->SaveExtension;
        case OutputKind::Export: return Export->Extension;
        case OutputKind::Rendered:
        case OutputKind::Values: break;
        }
        return ".png";
    }
};

// The format an output name asks for by its extension. A .png output is the
// render unless the request asks for the indexed export.
std::optional<OutputFormat> FormatOfName(const std::string& fileName, const CliRequest& request)
{
    const bool png = QFileInfo(ToQString(fileName)).suffix().compare("png", Qt::CaseInsensitive) == 0;
    if (png && !request.IndexedPng)
        return OutputFormat{};
    if (const ExportFormatInfo* exported = ExportFormatForName(fileName))
        return OutputFormat{OutputKind::Export, nullptr, exported};
    if (const PictureKind* kind = KindForSaveExtension(fileName))
        return OutputFormat{OutputKind::Atari, kind};
    return std::nullopt;
}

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

// Writes an opened picture. An Atari format is written as Save As does, with
// that format's writer. Empty on success, otherwise the failure message.
std::string WriteOutput(CliPicture& picture, const OutputFormat& format, const std::string& fileName)
{
    std::string reason;
    std::string written = fileName;
    switch (format.Kind) {
    case OutputKind::Rendered: reason = WritePng(RenderedPicture(picture.bitmap()), fileName); break;
    case OutputKind::Values: reason = WritePng(ValuesPicture(picture.bitmap()), fileName); break;
    case OutputKind::Atari:
    {
        const WrittenCopy copy = WritePictureAs(picture.canvas(), format.Atari->Type, written);
        reason = copy.Error;
        if (reason.empty() && copy.MatchedByColor)
            ReportOnStderr(written + ": " + MatchedColorsNote(format.Atari->Type));
        break;
    }
    case OutputKind::Export:
        // The export's messages name the file they are about.
        return ExportPicture(picture.canvas(), picture.state().Screen, format.Export->Format, written);
    }
    return reason.empty() ? reason : written + ": " + reason;
}

// ---- Commands -----------------------------------------------------------------

int RunInfo(const CliRequest& request, const Palette& palette)
{
    int status = ExitSuccess;
    for (const std::string& input : request.Inputs) {
        CliPicture picture;
        if (const std::string failure = OpenAsAtStart(palette, input, picture); !failure.empty()) {
            ReportOnStderr(failure);
            status = ExitFailure;
            continue;
        }
        PrintInfo(input, picture.record());
    }
    return status;
}

std::string NoRemapTarget(const std::string& input, const std::string& output)
{
    return input + ": a PC picture converts only to " + RemapTargetExtensionList() + ", not to " + output;
}

// Opens an input by the road its command and kind call for. The output's
// extension chooses the type a PC picture is converted to.
std::string OpenInput(const CliRequest& request, const Palette& palette, const std::string& input,
                      const std::string& output, CliPicture& picture)
{
    if (request.Action == Command::Import)
        return OpenImported(palette, input, picture);
    if (request.Action == Command::Convert && IsPcPictureName(input)) {
        const std::optional<RemapTarget> target = RemapTargetOfName(output);
        if (!target)
            return NoRemapTarget(input, output);
        return OpenThroughRemap(palette, input, *target, request.Remap, picture);
    }
    return OpenAsAtStart(palette, input, picture);
}

int RunSingle(const CliRequest& request, const Palette& palette, const OutputFormat& format)
{
    CliPicture picture;
    std::string failure = OpenInput(request, palette, request.Inputs.front(), *request.Output, picture);
    if (failure.empty() && request.Effect)
        failure = ApplyEffectRequest(*request.Effect, picture);
    if (failure.empty())
        failure = WriteOutput(picture, format, *request.Output);
    if (failure.empty()) {
        if (picture.Difference)
            PrintDifference(request.Inputs.front(), *picture.Difference);
        return ExitSuccess;
    }
    ReportOnStderr(failure);
    return ExitFailure;
}

// convert with -o, and import: the output's extension chooses the format.
int RunToNamedOutput(const CliRequest& request, const Palette& palette)
{
    const std::string& input = request.Inputs.front();
    const std::string& output = *request.Output;
    // For a PC picture the list of its target types says more than any
    // other complaint about the extension.
    if (request.Action == Command::Convert && IsPcPictureName(input) && !RemapTargetOfName(output)) {
        ReportOnStderr(NoRemapTarget(input, output));
        return ExitFailure;
    }
    const std::optional<OutputFormat> format = FormatOfName(output, request);
    if (!format) {
        ReportOnStderr(output + ": no picture format is written with this extension");
        return ExitFailure;
    }
    return RunSingle(request, palette, *format);
}

int RunBatch(const CliRequest& request, const Palette& palette)
{
    const std::string& target = *request.TargetFormat; // "gr9" or ".gr9"
    const std::string dot = target.rfind('.', 0) == 0 ? "" : ".";
    const std::optional<OutputFormat> format = FormatOfName("picture" + dot + target, request);
    if (!format) {
        ReportOnStderr("--to " + target + ": no picture format is written with this extension");
        return ExitFailure;
    }
    const std::filesystem::path folder(*request.OutputFolder);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        ReportOnStderr(*request.OutputFolder + ": no such folder");
        return ExitFailure;
    }

    int status = ExitSuccess;
    std::set<std::string> outputs;
    for (const std::string& input : request.Inputs) {
        const std::string output = (folder / std::filesystem::path(input).stem()).string() + format->extension();
        std::string failure;
        if (!outputs.insert(output).second)
            failure = input + ": its output " + output + " is also the output of an earlier input";
        CliPicture picture;
        if (failure.empty())
            failure = OpenInput(request, palette, input, output, picture);
        if (failure.empty())
            failure = WriteOutput(picture, *format, output);
        if (failure.empty() && picture.Difference)
            PrintDifference(input, *picture.Difference);
        if (!failure.empty()) {
            ReportOnStderr(failure);
            status = ExitFailure;
        }
    }
    return status;
}

} // namespace

void ReportOnStderr(const std::string& message)
{
    // A name may hold a newline or an escape sequence; the report stays one
    // line, with such characters written as \n, \t or \xNN.
    std::string line;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            line += "\\n";
        else if (c == '\t')
            line += "\\t";
        else if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            line += escaped;
        } else
            line += c;
    }
    std::fprintf(stderr, "quiltwork-cli: %s\n", line.c_str());
}

int RunCommand(const CliRequest& request)
{
    Palette palette;
    if (const std::string failure = PreparePalette(request, palette); !failure.empty()) {
        ReportOnStderr(failure);
        return ExitFailure;
    }
    switch (request.Action) {
    case Command::Info: return RunInfo(request, palette);
    case Command::Render: return RunSingle(request, palette, {OutputKind::Rendered});
    case Command::Values: return RunSingle(request, palette, {OutputKind::Values});
    case Command::Convert: return request.isBatch() ? RunBatch(request, palette) : RunToNamedOutput(request, palette);
    case Command::Import:
    case Command::Effect: return RunToNamedOutput(request, palette);
    case Command::Help: break;
    }
    return ExitSuccess;
}

} // namespace qw::cli
