#include "core/PictureType.h"

namespace qw {

const std::array<const char*, PictureTypeCount> TypeNames = {
    "MIC", "INP", "QWF", "RAW", "MCP", "HIP", "RIP",
    "CIN", "GR8", "GR9", "G10", "G11", "PLM", "PZM",
};

TypeGeometry GeometryOf(PictureType type)
{
    switch (type) {
    case mic: return {4, 192, 2, 1, 0xFFFF, 0xFFFF, false};
    case inp:
    case qwf: return {9, 200, 2, 1, 0xFFFF, 0xFFFF, true};
    case raw: return {16, 192, 2, 1, 0xFFFF, 0xFFFF, true};
    case mcp: return {16, 200, 2, 1, 0xFFFF, 0xFFFF, true};
    case hip: return {30, 200, 2, 1, 0xFFFF, 0xFFFF, true};
    case rip: return {144, 238, 2, 1, 0xFFFF, 0xFFFF, true};
    case cin: return {64, 192, 2, 1, 0xFFFF, 0xFFFF, true};
    case gr9:
    case g11: return {16, 192, 4, 1, 0xFFFE, 0xFFFF, false};
    case g10: return {9, 192, 4, 1, 0xFFFE, 0xFFFF, false};
    case plm: return {256, 192, 4, 2, 0xFFFE, 0xFFFE, false};
    case pzm: return {256, 192, 4, 1, 0xFFFE, 0xFFFF, false};
    case gr8: break;
    }
    return {0, 192, 2, 1, 0xFFFF, 0xFFFF, false};
}

bool IsPictureType(int value)
{
    return value >= 0 && value < PictureTypeCount && value != gr8;
}

} // namespace qw
