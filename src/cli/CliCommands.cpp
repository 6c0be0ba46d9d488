#include "cli/CliCommands.h"

#include "cli/CliBatch.h"
#include "cli/CliCompare.h"
#include "cli/CliConversion.h"
#include "cli/CliOpening.h"
#include "cli/CliRemap.h"
#include "convert/PictureImport.h"
#include "formats/PictureKinds.h"
#include "palette/AtariPalette.h"

#include <cstdio>

namespace qw::cli {
namespace {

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

int RunSingle(const CliRequest& request, const Palette& palette, const std::optional<OutputFormat>& format)
{
    const std::string& input = request.Inputs.front();
    const Conversion conversion = ConvertFile(request, palette, input, format, *request.Output);
    PrintConversion(request, input, conversion);
    return conversion.Failure.empty() ? ExitSuccess : ExitFailure;
}

// convert with -o, and import: the output's extension chooses the format.
int RunToNamedOutput(const CliRequest& request, const Palette& palette)
{
    const std::string& input = request.Inputs.front();
    const std::string& output = *request.Output;
    // For a PC picture the list of its target types says more than any
    // other complaint about the extension.
    const bool best = request.Action == Command::Convert && NamesBestType(output);
    if (request.Action == Command::Convert && IsPcPictureName(input) && !RemapTargetOfName(output) && !best) {
        ReportOnStderr(NoRemapTarget(input, output));
        return ExitFailure;
    }
    if (best)
        return RunSingle(request, palette, std::nullopt);
    const std::optional<OutputFormat> format = FormatOfName(output, request);
    if (!format) {
        ReportOnStderr(output + ": no picture format is written with this extension");
        return ExitUsage;
    }
    return RunSingle(request, palette, *format);
}

// convert --compare without an output: the comparison of each input.
int RunComparisons(const CliRequest& request, const Palette& palette)
{
    int status = ExitSuccess;
    for (const std::string& input : request.Inputs) {
        const ComparedTypes compared = CompareTypesOf(request.Remap, palette, input);
        if (!compared.Failure.empty()) {
            ReportOnStderr(compared.Failure);
            status = ExitFailure;
            continue;
        }
        std::fputs(ComparisonTable(input, compared.Trials).c_str(), stdout);
        std::fflush(stdout);
    }
    return status;
}

} // namespace

int RunCommand(const CliRequest& request)
{
    Palette palette;
    if (const std::string failure = PreparePalette(request, palette); !failure.empty()) {
        ReportOnStderr(failure);
        return ExitFailure;
    }
    switch (request.Action) {
    case Command::Info: return RunInfo(request, palette);
    case Command::Render:
        return RunSingle(request, palette, OutputFormat{OutputKind::Rendered, nullptr, nullptr, request.Shown});
    case Command::Values: return RunSingle(request, palette, OutputFormat{OutputKind::Values});
    case Command::Convert:
        if (request.isBatch())
            return RunBatch(request, palette);
        return request.Output ? RunToNamedOutput(request, palette) : RunComparisons(request, palette);
    case Command::Import:
    case Command::Effect: return RunToNamedOutput(request, palette);
    case Command::Help: break;
    }
    return ExitSuccess;
}

} // namespace qw::cli
