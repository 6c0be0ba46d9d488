#include "cli/CliRemap.h"

#include "convert/ColorAdjust.h"
#include "convert/ColorDifference.h"
#include "convert/PictureImport.h"
#include "convert/RegisterSearch.h"
#include "convert/ViewingDifference.h"
#include "document/AppState.h"
#include "document/DocumentImport.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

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

void HoldColors(RegisterOverrides& strip, const std::vector<std::uint8_t>& colors)
{
    for (std::size_t i = 0; i < std::min(colors.size(), strip.size()); ++i)
        strip[i] = colors[i];
}

bool GivenCell(const RemapSettings& settings, RegisterCell cell)
{
    const auto& colors = cell.Strip == 0 ? settings.FirstColors : settings.SecondColors;
    const auto& indexes = cell.Strip == 0 ? settings.FirstStrip : settings.SecondStrip;
    const auto at = static_cast<std::size_t>(cell.Cell);
    return at < colors.size() || at < indexes.size();
}

// The automatic choice for the cells the settings leave open; the cells
// they give keep their colours and the search works around them. With
// --dither auto the dither item is chosen with them.
void ChooseOpenCells(RemapChoice& choice, const RemapSettings& settings, const ColorList& list,
                     const AdjustedSource& source, const AtariColors& palette)
{
    const RegisterValues given = RegistersOf(choice, list, palette);
    // The start state, which the option "first" would convert with, is also
    // weighed: on a dark photograph dithered, it can be the closest.
    RegisterSearch search{choice.Target, settings.DitherItem, {}, {}, {given}};
    for (const RegisterCell cell : ChoosableRegisters(choice.Target))
        if (GivenCell(settings, cell))
            (cell.Strip == 0 ? search.PinnedFirst : search.PinnedSecond)[cell.Cell] = RegisterAt(given, cell);
    const DitheredRegisters chosen = ChooseDitherAndRegisters(search, source.Adjusted, source.Covered, palette);
    choice.DitherItem = chosen.DitherItem;
    AssignRegisters(choice, chosen.Registers);
}

} // namespace

SourceAdjustments AdjustmentsOf(const RemapSettings& settings)
{
    return {settings.Fit, NeutralBrightness + settings.Brightness, NeutralContrast + settings.Contrast,
            NeutralSaturation + settings.Saturation};
}


std::optional<RemapTarget> RemapTargetOfName(const std::string& fileName)
{
    const std::string extension = '.' + QFileInfo(QString::fromStdString(fileName)).suffix().toLower().toStdString();
    for (int i = 0; i < RemapTargetCount; ++i)
        if (extension == TargetExtensions[i])
            return static_cast<RemapTarget>(i);
    return std::nullopt;
}

std::string RemapTargetExtension(RemapTarget target) { return TargetExtensions[static_cast<std::size_t>(target)]; }

std::string RemapTargetExtensionList()
{
    std::string list;
    for (const char* extension : TargetExtensions) {
        if (!list.empty())
            list += ' ';
        list += extension;
    }
    return list;
}

RemapChoice RemapChoiceFor(RemapTarget target, const RemapSettings& settings, const ColorList& list,
                           const AdjustedSource& source, const AtariColors& palette)
{
    const bool autoDither = settings.DitherItem == AutoDither;
    RemapChoice choice = InitialRemapChoice();
    choice.Target = target;
    choice.DitherItem = autoDither ? 0 : settings.DitherItem;
    AssignCells(choice.FirstStripSources, settings.FirstStrip);
    AssignCells(choice.SecondStripSources, settings.SecondStrip);
    HoldColors(choice.FirstStripFixed, settings.FirstColors);
    HoldColors(choice.SecondStripFixed, settings.SecondColors);
    ResetFixedCells(choice);
    if (settings.Registers == RegisterFill::Automatic)
        ChooseOpenCells(choice, settings, list, source, palette);
    else if (autoDither)
        choice.DitherItem = BestConversion(target, EveryDitherItem(), {RegistersOf(choice, list, palette)},
                                           source.Adjusted, source.Covered, palette)
                                .DitherItem;
    return choice;
}

PreparedDocument RemapPcPicture(AppState& state, NewImageState& newImage, const std::string& fileName,
                                RemapTarget target, const RemapSettings& settings, AdjustedSource& source)
{
    const PcPictureLoad loaded = LoadPcPicture(fileName);
    if (loaded.Picture.isNull()) {
        PreparedDocument failure;
        failure.Status = OpenStatus::Unreadable;
        failure.Message = loaded.Message;
        return failure;
    }
    const AtariColors& palette = state.ThePalette.AtariPalette;
    const ColorList colors = ColorListOfImage(loaded.Picture);
    source = AdjustSource(loaded.Picture, target, AdjustmentsOf(settings));
    const RemapChoice choice = RemapChoiceFor(target, settings, colors, source, palette);
    const RemapOutput output = RemapImage(choice, colors, source.Adjusted, source.Covered, palette);
    // The folder only decides the document's name, which no output here uses.
    return ImportRemapResult(state, newImage, output, fileName, QDir::currentPath().toStdString());
}

Differences ShownDifferences(const AdjustedSource& source, const PictureBitmap& shown)
{
    const ColorPicture colors = ShownColors(shown);
    return {MeanDeltaE(source.Adjusted, colors, source.Covered), ViewingDeltaE(source.Adjusted, colors, source.Covered)};
}

void PrintDifferences(const std::string& input, const Differences& differences)
{
    std::printf("%s: mean ΔE %.2f, viewing ΔE %.2f\n", input.c_str(), differences.PerPixel, differences.Viewing);
}

} // namespace qw::cli
