#include "cli/CliOpening.h"

#include "cli/CliRemap.h"
#include "cli/QuietToolkitMessages.h"
#include "convert/PictureImport.h"
#include "document/DocumentImport.h"

#include <QDir>

#include <filesystem>
#include <functional>

namespace qw::cli {
namespace {

// The Import dialog's filter item for all picture types: the route follows
// the file's extension.
constexpr int AnyImportType = 1;

// A reader's message may span several lines (it was written for a message box).
std::string OneLine(const std::string& text)
{
    std::string line;
    bool breakPending = false;
    for (const char c : text) {
        if (c == '\n' || c == '\r') {
            breakPending = !line.empty();
            continue;
        }
        if (breakPending)
            line += ' ';
        breakPending = false;
        line += c;
    }
    return line;
}

std::string FailureOf(const PreparedDocument& prepared, const std::string& fileName)
{
    switch (prepared.Status) {
    case OpenStatus::Ready: return {};
    case OpenStatus::Unreadable: return NamingFile(fileName, prepared.Message);
    case OpenStatus::Refused:
        return NamingFile(fileName, prepared.Message.empty() ? "refused by its reader" : prepared.Message);
    case OpenStatus::UnknownFormat: return fileName + ": unknown file format";
    case OpenStatus::PcPicture:
        return fileName + ": PC pictures are read only by convert (to " + RemapTargetExtensionList() +
               ") and import";
    case OpenStatus::NotIndexed: return NamingFile(fileName, prepared.Message);
    }
    return fileName + ": cannot be opened";
}

// The road from a file to a prepared document, given a fresh state.
using Road = std::function<PreparedDocument(AppState&, NewImageState&)>;

// Runs a road on a fresh state and makes the document's bitmap, as the
// editor does once the document's window exists.
std::string Open(const Palette& palette, const std::string& fileName, CliPicture& picture, const Road& road)
{
    // Given a name that does not exist, the editor makes a new picture; asked
    // for a file, the tool must not.
    // Names are bytes: std::filesystem takes them as they are, where a
    // QString would lose a name that is not UTF-8.
    const std::filesystem::path file(fileName);
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return fileName + ": no such file";
    if (std::filesystem::is_directory(file, error))
        return fileName + ": is a folder";
    picture.State = std::make_unique<AppState>();
    picture.State->ThePalette = palette;
    NewImageState newImage;
    {
        const QuietToolkitMessages quiet;
        picture.Opened.Prepared = road(*picture.State, newImage);
    }
    if (std::string failure = FailureOf(picture.Opened.Prepared, fileName); !failure.empty())
        return failure;
    picture.Opened.Bitmap = std::make_unique<PictureBitmap>();
    FinishDocument(*picture.State, picture.Opened.Prepared, *picture.Opened.Bitmap);
    return {};
}

} // namespace

std::string NamingFile(const std::string& fileName, const std::string& message)
{
    const std::string line = OneLine(message);
    return line.find(fileName + ":") != std::string::npos ? line : fileName + ": " + line;
}

std::string OpenAsAtStart(const Palette& palette, const std::string& fileName, CliPicture& picture)
{
    return Open(palette, fileName, picture, [&](AppState& state, NewImageState& newImage) {
        return PrepareDocument(state, newImage, fileName);
    });
}

std::string OpenThroughRemap(const Palette& palette, const std::string& fileName, RemapTarget target,
                             const RemapSettings& settings, CliPicture& picture)
{
    AdjustedSource source;
    std::string failure = Open(palette, fileName, picture, [&](AppState& state, NewImageState& newImage) {
        return RemapPcPicture(state, newImage, fileName, target, settings, source);
    });
    if (failure.empty() && settings.Report)
        picture.Difference = ShownDifferences(source, picture.bitmap());
    return failure;
}

std::string OpenImported(const Palette& palette, const std::string& fileName, CliPicture& picture)
{
    const ImportRoute route = ImportRouteFor(AnyImportType, fileName);
    if (route == ImportRoute::None)
        return fileName + ": import reads .bmp .gif .png pictures";
    return Open(palette, fileName, picture, [&](AppState& state, NewImageState& newImage) {
        // The folder only decides the document's name, which no output here uses.
        return ImportIndexedFile(state, newImage, fileName, route, QDir::currentPath().toStdString());
    });
}

} // namespace qw::cli
