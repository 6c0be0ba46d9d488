#include "cli/CliCompare.h"

#include "cli/CliOpening.h"
#include "cli/CliRemap.h"
#include "cli/QuietToolkitMessages.h"
#include "convert/PictureImport.h"

#include <QFileInfo>

#include <cctype>
#include <cstdio>

namespace qw::cli {
namespace {

constexpr const char* BestExtension = ".best";

std::string TypeName(RemapTarget type)
{
    std::string name = RemapTargetExtension(type).substr(1);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

ComparedTypes CompareTypesOf(const RemapSettings& settings, const Palette& palette, const std::string& input)
{
    PcPictureLoad loaded;
    {
        const QuietToolkitMessages quiet;
        loaded = LoadPcPicture(input);
    }
    if (loaded.Picture.isNull())
        return {{}, NamingFile(input, loaded.Message)};
    return {CompareTypes(loaded.Picture, AdjustmentsOf(settings), settings.DitherItem, palette.AtariPalette), {}};
}

std::string ComparisonTable(const std::string& input, const std::vector<TypeTrial>& trials)
{
    std::string table = input + ":\n  type  viewing ΔE  mean ΔE  dither            time\n";
    char line[128];
    for (const TypeTrial& trial : trials) {
        std::snprintf(line, sizeof line, "  %-4s %11.2f %8.2f  %-15s %5.2f s\n", TypeName(trial.Type).c_str(),
                      trial.ViewingDifference, trial.PixelDifference,
                      DitherOptionNames[static_cast<std::size_t>(trial.DitherItem)], trial.Seconds);
        table += line;
    }
    return table;
}

bool NamesBestType(const std::string& output)
{
    return '.' + QFileInfo(QString::fromStdString(output)).suffix().toLower().toStdString() == BestExtension;
}

std::string BestTypeOutput(const std::string& output, RemapTarget type)
{
    return output.substr(0, output.size() - std::string(BestExtension).size()) + RemapTargetExtension(type);
}

} // namespace qw::cli
