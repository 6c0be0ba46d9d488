#include "cli/CliConversion.h"

#include "cli/CliCompare.h"
#include "cli/CliEffect.h"
#include "cli/CliRemap.h"
#include "cli/CliReport.h"
#include "convert/PictureImport.h"
#include "formats/PictureSaving.h"

#include <cstdio>
#include <filesystem>

namespace qw::cli {
namespace {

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

// A file whose length is no layout of its kind may hold more than the
// picture read from it; the tool, which cannot ask, writes no picture over it.
std::string OverNoLayoutInput(CliPicture& picture, const std::string& input, const OutputFormat& format,
                              const std::string& output)
{
    if (format.Kind != OutputKind::Atari || !picture.record().ReadFromNoLayout)
        return {};
    std::error_code error;
    if (!std::filesystem::equivalent(input, SavedFileName(output, *format.Atari), error))
        return {};
    return input + ": was read only in part (its length is no " + KindOf(picture.record().Type).Name +
           " layout), so the picture is not written over it: name another output";
}

} // namespace

std::string NoRemapTarget(const std::string& input, const std::string& output)
{
    return input + ": a PC picture converts only to " + RemapTargetExtensionList() + ", not to " + output;
}

Conversion ConvertFile(const CliRequest& request, const Palette& palette, const std::string& input,
                       const std::optional<OutputFormat>& format, const std::string& output)
{
    Conversion conversion;
    const bool pcInput = IsPcPictureName(input);
    if (!format && !pcInput)
        return {input + ": only a PC picture is converted to the type that comes closest (.best)", {}, {}, {}};
    std::string written = output;
    std::optional<OutputFormat> writtenFormat = format;
    if (pcInput && (request.Remap.Compare || !format)) {
        const ComparedTypes compared = CompareTypesOf(request.Remap, palette, input);
        if (!compared.Failure.empty())
            return {compared.Failure, {}, {}, {}};
        if (request.Remap.Compare)
            conversion.Comparison = ComparisonTable(input, compared.Trials);
        if (!format) {
            written = BestTypeOutput(output, compared.Trials.front().Type);
            // The user named NAME.best, not this file: one already there may
            // be their work, and is not written over.
            std::error_code error;
            if (std::filesystem::exists(written, error) || error)
                return {input + ": " + written + " already exists; .best writes no file over one it was not named",
                        {}, {}, {}};
            writtenFormat = FormatOfName(written, request);
            conversion.Notes.push_back(input + ": the closest type is written: " + written);
        }
    }

    CliPicture picture;
    conversion.Failure = OpenInput(request, palette, input, written, picture);
    if (conversion.Failure.empty() && request.Effect)
        conversion.Failure = ApplyEffectRequest(*request.Effect, picture);
    // What of the input the picture does not keep, said once the output is written.
    if (conversion.Failure.empty() && !picture.Opened.Prepared.Note.empty())
        conversion.Notes.push_back(input + ": " + picture.Opened.Prepared.Note);
    if (conversion.Failure.empty())
        conversion.Failure = OverNoLayoutInput(picture, input, *writtenFormat, written);
    if (conversion.Failure.empty())
        conversion.Failure = WriteOutput(picture, *writtenFormat, written, conversion.Notes);
    if (conversion.Failure.empty())
        conversion.Difference = picture.Difference;
    return conversion;
}

void PrintConversion(const CliRequest& request, const std::string& input, const Conversion& conversion)
{
    if (!conversion.Failure.empty()) {
        ReportOnStderr(conversion.Failure);
        return;
    }
    if (!conversion.Comparison.empty()) {
        std::fputs(conversion.Comparison.c_str(), stdout);
        std::fflush(stdout);
    }
    if (!request.Quiet)
        for (const std::string& note : conversion.Notes)
            ReportOnStderr(note);
    if (conversion.Difference) {
        PrintDifferences(input, *conversion.Difference);
        std::fflush(stdout);
    }
}

} // namespace qw::cli
