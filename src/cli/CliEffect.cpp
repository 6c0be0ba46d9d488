#include "cli/CliEffect.h"

#include "cli/CliNumbers.h"
#include "edit/Selection.h"
#include "effects/EffectPipeline.h"
#include "effects/EffectRandom.h"

#include <algorithm>
#include <limits>

namespace qw::cli {
namespace {

constexpr int LargestPictureSide = 9999;
constexpr int NameColumnWidth = 24;

std::string RangeOf(const EffectParameter& parameter)
{
    return std::to_string(parameter.Minimum) + ".." + std::to_string(parameter.Maximum);
}

std::string ParameterNames(const EffectSpec& effect)
{
    std::string names;
    for (const EffectParameter& parameter : effect.Parameters)
        names += (names.empty() ? "" : ", ") + std::string(parameter.Caption);
    return names;
}

std::string ParseParameters(const EffectSpec& effect, const std::string& text, EffectParams& params)
{
    const std::string name = effect.cliName();
    const std::size_t groups = effect.Parameters.size();
    if (groups == 0)
        return name + " takes no parameters";
    const std::optional<std::vector<int>> values = ParseIntegerList(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!values)
        return name + ":" + text + ": parameters are integers separated by commas";
    if (values->size() > groups)
        return name + " takes at most " + std::to_string(groups) + " parameter" + (groups == 1 ? "" : "s") + " (" +
               ParameterNames(effect) + ")";
    for (std::size_t i = 0; i < values->size(); ++i) {
        const EffectParameter& parameter = effect.Parameters[i];
        const int value = (*values)[i];
        if (value < parameter.Minimum || value > parameter.Maximum)
            return name + ": " + parameter.Caption + " " + std::to_string(value) + " is outside " +
                   RangeOf(parameter);
        params.set(parameter, value);
    }
    return {};
}

std::string ParseRect(const std::string& text, EffectRequest& request)
{
    const std::optional<std::vector<int>> numbers = ParseIntegerList(text, 0, LargestPictureSide);
    if (!numbers || numbers->size() != 4 || (*numbers)[2] == 0 || (*numbers)[3] == 0)
        return "--rect " + text + ": expected X,Y,WIDTH,HEIGHT in picture columns and rows, width and height above 0";
    request.Area = QRect((*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]);
    return {};
}

std::string RectText(const QRect& area)
{
    return std::to_string(area.x()) + "," + std::to_string(area.y()) + "," + std::to_string(area.width()) + "," +
           std::to_string(area.height());
}

// "Effects > Filters > Blur"
std::string MenuPath(const EffectSpec& effect)
{
    std::string path = effect.Menu == EffectMenu::Image ? "Image > " : "Effects > ";
    if (effect.Submenu != nullptr)
        path += std::string(effect.Submenu) + " > ";
    return path + effect.Caption;
}

std::string Padded(std::string text)
{
    text.resize(std::max<std::size_t>(text.size() + 1, NameColumnWidth), ' ');
    return text;
}

} // namespace

std::optional<std::string>* EffectOptionSlot(EffectOptionTexts& texts, const std::string& name)
{
    if (name == "--seed")
        return &texts.Seed;
    if (name == "--rect")
        return &texts.Rect;
    return nullptr;
}

std::string ParseEffectRequest(const std::string& effect, const EffectOptionTexts& options, EffectRequest& request)
{
    const std::size_t colon = effect.find(':');
    const std::string name = effect.substr(0, colon);
    request.Effect = FindEffectNamed(name);
    if (request.Effect == nullptr)
        return "unknown effect " + name;
    request.Params = request.Effect->defaults();
    if (colon != std::string::npos) {
        if (std::string problem = ParseParameters(*request.Effect, effect.substr(colon + 1), request.Params);
            !problem.empty())
            return problem;
    }

    request.Params.Seed = ClockSeed();
    if (options.Seed) {
        const std::optional<int> seed = ParseInteger(*options.Seed, 0, std::numeric_limits<int>::max());
        if (!seed)
            return "--seed " + *options.Seed + ": expected an integer from 0 to " +
                   std::to_string(std::numeric_limits<int>::max());
        request.Params.Seed = static_cast<std::uint32_t>(*seed);
    }
    if (options.Rect)
        return ParseRect(*options.Rect, request);
    return {};
}

std::string ApplyEffectRequest(const EffectRequest& request, CliPicture& picture)
{
    Canvas canvas = picture.canvas();
    const DocumentRecord& doc = canvas.Doc;
    Selection selection;
    if (const std::optional<QRect>& area = request.Area) {
        if (!QRect(0, 0, doc.Width, doc.Height).contains(*area))
            return "--rect " + RectText(*area) + " reaches beyond the picture's " + std::to_string(doc.Width) +
                   " columns and " + std::to_string(doc.Height) + " rows";
        selection.Area = MarqueeArea(doc, area->topLeft(), area->bottomRight() + QPoint(1, 1));
        selection.Shown = true;
        if (selection.Area.isEmpty())
            return "--rect " + RectText(*area) + " holds no whole Atari pixel of a " + canvas.Kind.Name + " picture";
    }
    ApplyEffect(canvas, *request.Effect, request.Params, selection);
    return {};
}

std::string EffectHelpText()
{
    std::string text = "\nEffects (NAME, the editor's menu item, then the parameters P1 to P4 in order\n"
                       "with range and default):\n";
    for (const EffectSpec& effect : Effects()) {
        text += "  " + Padded(effect.cliName()) + MenuPath(effect) + "\n";
        for (std::size_t i = 0; i < effect.Parameters.size(); ++i) {
            const EffectParameter& parameter = effect.Parameters[i];
            text += std::string(NameColumnWidth + 4, ' ') + "P" + std::to_string(i + 1) + " " + parameter.Caption +
                    " " + RangeOf(parameter) + ", default " + std::to_string(parameter.Default) + "\n";
        }
    }
    return text;
}

} // namespace qw::cli
