#include "cli/CliRemap.h"

#include "convert/ColorAdjust.h"
#include "convert/PictureImport.h"
#include "document/AppState.h"
#include "document/DocumentImport.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace qw::cli {
namespace {

// In the order of the target types.
constexpr std::array<const char*, RemapTargetCount> TargetExtensions = {
    ".mic", ".inp", ".g10", ".raw", ".hip", ".cin", ".rip", ".pzm",
};

void AssignCells(RegisterIndexes& strip, const std::vector<std::uint8_t>& cells)
{
    std::copy_n(cells.begin(), std::min(cells.size(), strip.size()), strip.begin());
}

ColorPicture AdjustedSource(const QImage& source, const RemapSettings& settings)
{
    return ColorPictureFromImage(ApplyBCS(RemapSourcePart(source), NeutralBrightness + settings.Brightness,
                                          NeutralContrast + settings.Contrast,
                                          NeutralSaturation + settings.Saturation));
}

} // namespace

std::optional<RemapTarget> RemapTargetOfName(const std::string& fileName)
{
    const std::string extension = "." + QFileInfo(QString::fromStdString(fileName)).suffix().toLower().toStdString();
    for (int i = 0; i < RemapTargetCount; ++i)
        if (extension == TargetExtensions[i])
            return static_cast<RemapTarget>(i);
    return std::nullopt;
}

std::string RemapTargetExtensionList()
{
    std::string list;
    for (const char* extension : TargetExtensions)
        list += (list.empty() ? "" : " ") + std::string(extension);
    return list;
}

RemapChoice RemapChoiceFor(RemapTarget target, const RemapSettings& settings)
{
    RemapChoice choice = InitialRemapChoice();
    choice.Target = target;
    choice.DitherItem = settings.DitherItem;
    AssignCells(choice.Pal0Index, settings.FirstStrip);
    AssignCells(choice.Pal1Index, settings.SecondStrip);
    ResetFixedCells(choice);
    return choice;
}

PreparedDocument RemapPcPicture(AppState& state, NewImageState& newImage, const std::string& fileName,
                                RemapTarget target, const RemapSettings& settings)
{
    const PcPictureLoad source = LoadPcPicture(fileName);
    if (source.Picture.isNull()) {
        PreparedDocument failure;
        failure.Status = OpenStatus::Unreadable;
        failure.Message = source.Message;
        return failure;
    }
    const ColorList colors = ColorListOfImage(source.Picture);
    const RemapOutput output = RemapImage(RemapChoiceFor(target, settings), colors,
                                          AdjustedSource(source.Picture, settings), state.ThePalette.AtariPalette);
    // The folder only decides the document's name, which no output here uses.
    return ImportRemapResult(state, newImage, output, fileName, QDir::currentPath().toStdString());
}

} // namespace qw::cli
