#include "export/AssemblerExport.h"

#include "export/ViewerData.h"
#include "export/ViewerSource.h"
#include "core/LocalFiles.h"
#include "formats/PictureFile.h"
#include "formats/PictureSaving.h"

namespace qw {

ViewerFiles MakeViewerFiles(const Canvas& canvas, ScreenMemory& screen, const std::string& dataFile)
{
    EncodeScreenMemory(canvas, screen);
    ViewerFiles files{BuildViewerData(canvas.Doc, screen), {}};
    files.Source = ViewerSource(canvas.Doc.Type, canvas.Doc.Height, dataFile, files.Data);
    return files;
}

std::string WriteViewerFiles(const ViewerFiles& files, const std::string& dataFile, const std::string& sourceFile)
{
    // The data first: a stop between the two renames leaves the new data
    // beside the old source, which states the old data's length and
    // checksum and so refuses to assemble with it.
    const std::vector<std::uint8_t> source(files.Source.begin(), files.Source.end());
    std::string failedPath;
    if (std::string reason = WriteFilesTogether({{dataFile, &files.Data}, {sourceFile, &source}}, failedPath);
        !reason.empty())
        return failedPath + ": " + reason;
    return {};
}

std::string ExportASM(const Canvas& canvas, ScreenMemory& screen, std::string& fileName)
{
    const std::string dataFile = ChangeFileExt(fileName, ".dat");
    const std::string sourceFile = ChangeFileExt(fileName, ".asm");
    // The assembler finds the data file beside the source by its bare name,
    // so the two can be moved together.
    const std::string dataName = FileNameOf(dataFile);
    if (std::string failure = WriteViewerFiles(MakeViewerFiles(canvas, screen, dataName), dataFile, sourceFile);
        !failure.empty())
        return failure;
    fileName = sourceFile;
    return {};
}

} // namespace qw
