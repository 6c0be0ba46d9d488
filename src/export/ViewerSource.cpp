#include "export/ViewerSource.h"

#include "export/ViewerTemplateText.h"
#include "formats/PictureKinds.h"

#include <string_view>

namespace qw {
namespace {

// The template's two markers.
constexpr std::string_view TypeMarker = "$xxxx";
constexpr std::string_view DataFileMarker = "test.dat";

// 64tass writes a quote inside a string as two.
std::string QuotedForAssembler(const std::string& text)
{
    std::string quoted;
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted;
}

} // namespace

std::string ViewerSource(PictureType type, const std::string& dataFile)
{
    // The enumeration in the template is called ftypes: 64tass keeps names
    // that begin with two underscores for itself.
    const std::string typeLine = std::string("ftype\t= ftypes.") + KindOf(type).Name;
    const std::string dataName = QuotedForAssembler(dataFile);

    std::string source;
    std::string_view rest = ViewerTemplateText;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view templateLine = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

        std::string line = templateLine.find(TypeMarker) != std::string_view::npos ? typeLine
                                                                                       : std::string(templateLine);
        if (const std::size_t at = line.find(DataFileMarker); at != std::string::npos)
            line.replace(at, DataFileMarker.size(), dataName);
        source += line;
        source += '\n';
    }
    return source;
}

} // namespace qw
