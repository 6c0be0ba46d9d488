#include "export/ViewerData.h"

#include "core/LineRegisters.h"

#include <algorithm>

namespace qw {
namespace {

// How the viewer takes the lines of the two layers.
// The two-screen orders are the frames an interlaced picture alternates.
enum class LineOrder {
    Layers,             // region 1 is layer 1, region 2 is layer 2
    ScreensFirstLayer,  // region 1: even lines of layer 1, odd ones of layer 2; region 2 the other halves
    ScreensSecondLayer, // the same with the layers swapped: region 1 starts with layer 2
    EvenLinePairs,      // PLM, one screen over both regions: layer-1 line 2k, then layer-2 line 2k
};

LineOrder LineOrderOf(PictureType type)
{
    switch (type) {
    case PictureType::Mic:
    case PictureType::Gr8:
    case PictureType::Gr9:
    case PictureType::G10:
    case PictureType::G11: return LineOrder::Layers;
    case PictureType::Hip:
    case PictureType::Rip: return LineOrder::ScreensSecondLayer;
    case PictureType::Plm: return LineOrder::EvenLinePairs;
    case PictureType::Inp:
    case PictureType::Qwf:
    case PictureType::Raw:
    case PictureType::Mcp:
    case PictureType::Cin:
    case PictureType::Pzm: break;
    }
    return LineOrder::ScreensFirstLayer;
}

struct LayerLine {
    int Layer; // 1 or 2
    int Line;
};

// The layer line that fills line slot `slot` (0 to 511) of the two regions.
LayerLine SourceOf(LineOrder order, int slot)
{
    const int region = slot / 256;
    const int line = slot % 256;
    const bool odd = (line & 1) != 0;
    switch (order) {
    case LineOrder::Layers: return {region + 1, line};
    case LineOrder::ScreensFirstLayer: return {(region == 0) == !odd ? 1 : 2, line};
    case LineOrder::ScreensSecondLayer: return {(region == 0) == !odd ? 2 : 1, line};
    case LineOrder::EvenLinePairs: return {(slot & 1) + 1, slot & ~1};
    }
    return {1, line};
}

// Nine registers: HIP, RIP and G10 keep all theirs in the first table; the
// others four of the first layer and five of the second.
void AppendPalette(std::vector<std::uint8_t>& data, const DocumentRecord& doc)
{
    const PictureType type = doc.Type;
    if (type == PictureType::Hip || type == PictureType::Rip || type == PictureType::G10) {
        data.insert(data.end(), doc.Colors1.begin(), doc.Colors1.begin() + 9);
        return;
    }
    data.insert(data.end(), doc.Colors1.begin(), doc.Colors1.begin() + 4);
    data.insert(data.end(), doc.Colors2.begin(), doc.Colors2.begin() + 5);
}

bool ShowsLineRegisters(const DocumentRecord& doc)
{
    for (int entry = FirstLineRegister; entry < LineTableCount; ++entry)
        if (RegisterDiffersByLine(doc, entry))
            return true;
    return false;
}

void AppendLineTables(std::vector<std::uint8_t>& data, const DocumentRecord& doc)
{
    for (int entry = FirstLineRegister; entry < LineTableCount; ++entry)
        for (int line = 0; line < ViewerLineTableLines; ++line)
            data.push_back(RegisterOnLine(doc, entry, line));
}

} // namespace

std::vector<std::uint8_t> BuildViewerData(const DocumentRecord& doc, const ScreenMemory& screen)
{
    // A picture read from a narrow or wide PIC file keeps its own line length
    // in screen memory; the viewer's lines are always 40 bytes.
    const int stride = std::clamp(doc.Width / 4, 1, 48);
    const int kept = std::min(stride, BytesPerLine);
    const LineOrder order = LineOrderOf(doc.Type);

    std::vector<std::uint8_t> data(ViewerPaletteOffset, 0);
    data.reserve(ViewerDataBytes);
    for (int slot = 0; slot < 512; ++slot) {
        const LayerLine source = SourceOf(order, slot);
        if (source.Line >= doc.Height || (source.Line + 1) * stride > ScreenMemorySize)
            continue;
        const ScreenBuffer& layer = source.Layer == 1 ? screen.LayerData1 : screen.LayerData2;
        const auto from = layer.begin() + source.Line * stride;
        std::copy(from, from + kept, data.begin() + slot * BytesPerLine);
    }
    AppendPalette(data, doc);
    if (ShowsLineRegisters(doc))
        AppendLineTables(data, doc);
    return data;
}

} // namespace qw
