#include "export/AssemblerExport.h"

#include "export/ViewerData.h"
#include "export/ViewerSource.h"
#include "formats/PictureFile.h"
#include "formats/PictureSaving.h"

#include <QFileInfo>

namespace qw {

ViewerFiles MakeViewerFiles(const Canvas& canvas, ScreenMemory& screen, const std::string& dataFile)
{
    EncodeScreenMemory(canvas, screen);
    return {BuildViewerData(canvas.Doc, screen), ViewerSource(canvas.Doc.Type, dataFile)};
}

std::string WriteViewerFiles(const ViewerFiles& files, const std::string& dataFile, const std::string& sourceFile)
{
    if (std::string reason = WriteFileAtomically(dataFile, files.Data); !reason.empty())
        return dataFile + ": " + reason;
    const std::vector<std::uint8_t> source(files.Source.begin(), files.Source.end());
    if (std::string reason = WriteFileAtomically(sourceFile, source); !reason.empty())
        return sourceFile + ": " + reason;
    return {};
}

std::string ExportASM(const Canvas& canvas, ScreenMemory& screen, std::string& fileName)
{
    const std::string dataFile = ChangeFileExt(fileName, ".dat");
    const std::string sourceFile = ChangeFileExt(fileName, ".asm");
    // The assembler finds the data file beside the source by its bare name,
    // so the two can be moved together.
    const std::string dataName = QFileInfo(QString::fromStdString(dataFile)).fileName().toStdString();
    if (std::string failure = WriteViewerFiles(MakeViewerFiles(canvas, screen, dataName), dataFile, sourceFile);
        !failure.empty())
        return failure;
    fileName = sourceFile;
    return {};
}

} // namespace qw
