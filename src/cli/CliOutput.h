#pragma once

#include "cli/CliOpening.h"
#include "cli/CliOptions.h"
#include "export/PictureExport.h"
#include "formats/PictureKinds.h"

#include <optional>
#include <string>
#include <vector>

namespace qw::cli {

enum class OutputKind {
    Rendered, // PNG of the displayed colours
    Values,   // greyscale PNG of the pixel values
    Atari,    // a file format's writer
    Export,   // a format of Export As
};

struct OutputFormat {
    OutputKind Kind = OutputKind::Rendered;
    const PictureKind* Atari = nullptr;       // for Atari
    const ExportFormatInfo* Export = nullptr; // for Export
    Display Shown = Display::Blend;           // for Rendered

    // The extension the written file ends with.
    std::string extension() const;
};

// The format an output name asks for by its extension, or nullopt when no
// format is written with it. A .png output is the render unless the request
// asks for the indexed export.
std::optional<OutputFormat> FormatOfName(const std::string& fileName, const CliRequest& request);

// Writes an opened picture. An Atari format is written as Save As does, with
// that format's writer. Empty on success, otherwise the failure message; a
// note about the written file (its colours matched to the type's, or more
// colours than an indexed export holds) goes to notes.
std::string WriteOutput(CliPicture& picture, const OutputFormat& format, const std::string& fileName,
                        std::vector<std::string>& notes);

} // namespace qw::cli
