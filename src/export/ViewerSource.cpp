#include "export/ViewerSource.h"

#include "export/ViewerTemplateText.h"
#include "formats/PictureKinds.h"

#include <string_view>

namespace qw {
namespace {

// The template's markers.
constexpr std::string_view TypeMarker = "$xxxx";
constexpr std::string_view LinesMarker = "$nnnn";
constexpr std::string_view DataFileMarker = "test.dat";
constexpr std::string_view DataLengthMarker = "$llll";
constexpr std::string_view DataChecksumMarker = "$cccc";

// The checksum the template computes over the data file as it assembles.
std::uint32_t Adler32(std::span<const std::uint8_t> data)
{
    constexpr std::uint32_t Modulus = 65521;
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const std::uint8_t byte : data) {
        low = (low + byte) % Modulus;
        high = (high + low) % Modulus;
    }
    return high << 16 | low;
}

void Replace(std::string& line, std::string_view marker, const std::string& text)
{
    if (const std::size_t at = line.find(marker); at != std::string::npos)
        line.replace(at, marker.size(), text);
}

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

std::string ViewerSource(PictureType type, int lines, const std::string& dataFile, std::span<const std::uint8_t> data)
{
    // The enumeration in the template is called ftypes: 64tass keeps names
    // that begin with two underscores for itself.
    const std::string typeLine = std::string("ftype\t= ftypes.") + KindOf(type).Name;
    const std::string dataName = QuotedForAssembler(dataFile);
    const std::string dataLength = std::to_string(data.size());
    const std::string dataChecksum = std::to_string(Adler32(data));

    std::string source;
    std::string_view rest = ViewerTemplateText;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view templateLine = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

        std::string line = templateLine.find(TypeMarker) != std::string_view::npos ? typeLine
                                                                                       : std::string(templateLine);
        Replace(line, LinesMarker, std::to_string(lines));
        Replace(line, DataFileMarker, dataName);
        Replace(line, DataLengthMarker, dataLength);
        Replace(line, DataChecksumMarker, dataChecksum);
        source += line;
        source += '\n';
    }
    return source;
}

} // namespace qw
