#include "formats/PictureKinds.h"

#include "core/ColumnDecoders.h"
#include "formats/Formats.h"
#include "formats/PictureFile.h"

#include <QString>

#include <array>
#include <cassert>
#include <initializer_list>

namespace qw {
namespace {

// The allowed grid columns (one bit each) of the first rows, the rest none.
constexpr CellColumns FirstRows(std::initializer_list<std::uint16_t> rows)
{
    CellColumns cells{};
    int row = 0;
    for (std::uint16_t columns : rows)
        cells[row++] = columns;
    return cells;
}

// The same allowed columns in every row.
constexpr CellColumns EveryRow(std::uint16_t columns)
{
    CellColumns cells{};
    cells.fill(columns);
    return cells;
}

constexpr std::uint16_t FirstColumns(int count) { return static_cast<std::uint16_t>((1u << count) - 1); }

constexpr FileExtension MicExtensions[] = {{".MIC", LoadMIC}, {".PIC", LoadPIC}};
constexpr FileExtension InpExtensions[] = {{".INP", LoadINP}};
constexpr FileExtension QwfExtensions[] = {{".QWF", LoadQWF}};
constexpr FileExtension RawExtensions[] = {{".RAW", LoadRAW}};
constexpr FileExtension McpExtensions[] = {{".MCP", LoadMCP}};
constexpr FileExtension HipExtensions[] = {{".HIP", LoadHIP}};
constexpr FileExtension RipExtensions[] = {{".RIP", LoadRIP}};
constexpr FileExtension CinExtensions[] = {{".CIN", LoadCIN}};
constexpr FileExtension Gr9Extensions[] = {{".GR9", LoadGR9}};
constexpr FileExtension G10Extensions[] = {{".G10", LoadG10}};
constexpr FileExtension G11Extensions[] = {{".G11", LoadG11}};
constexpr FileExtension PlmExtensions[] = {{".PLM", LoadPLM}, {".APC", LoadPLM}};
constexpr FileExtension PzmExtensions[] = {{".PZM", LoadPZM}, {".ILC", LoadPZM}};

// Grids that two kinds share, or whose rows differ.
constexpr CellColumns InterlacedPairs = FirstRows({0b0001, 0b0011, 0b1110, 0b1110});
constexpr CellColumns FourByFour = FirstRows({0b1111, 0b1111, 0b1111, 0b1111});
constexpr CellColumns HipCells = FirstRows({0b1111, 0b1111, 0b1111, 0b1111, 0b1111, 0b1111, 0b1111, 0b0011});

// Each row states only what differs from the defaults of PictureKind.
constexpr std::array<PictureKind, 13> KindTable = {{
    {.Type = PictureType::Mic,
     .Name = "MIC",
     .Extensions = MicExtensions,
     .SaveExtension = ".mic",
     .SaveFilter = "MIC Micropaint (*.mic)|*.mic",
     .SaveAsPosition = 2,
     .Read = LoadMIC,
     .Write = SaveMIC,
     .Geometry = {.ColorCount = 4},
     .Decode = DecodeTwoBitColumns,
     .Blend = LayerBlend::First,
     .Cells = FirstRows({FirstColumns(4)}),
     .GridRows = 1,
     .NewImage = {.Caption = "4 Colors", .FileFormat = "MIC", .Memory = 7684}},
    {.Type = PictureType::Inp,
     .Name = "INP",
     .Extensions = InpExtensions,
     .SaveExtension = ".inp",
     .SaveFilter = "INP InterPainter (*.inp)|*.inp",
     .SaveAsPosition = 5,
     .Read = LoadINP,
     .Write = SaveINP,
     .Geometry = {.ColorCount = 9, .Height = 200, .Interlaced = true},
     .Decode = DecodeTwoBitPairColumns,
     .Cells = InterlacedPairs,
     .GridRows = 4,
     .NewImage = {.Interlaced = true, .Caption = "9 Colors", .FileFormat = "INP, QWF", .Memory = 16004}},
    {.Type = PictureType::Qwf,
     .Name = "QWF",
     .Extensions = QwfExtensions,
     .SaveExtension = ".qwf",
     .SaveFilter = "QWF Quiltwork (*.qwf)|*.qwf",
     .SaveAsPosition = 6,
     .Read = LoadQWF,
     .Write = SaveQWF,
     .Geometry = {.ColorCount = 9, .Height = 200, .Interlaced = true},
     .Decode = DecodeTwoBitPairColumns,
     .Cells = InterlacedPairs,
     .GridRows = 4,
     .NewImage = {.Interlaced = true}},
    {.Type = PictureType::Raw,
     .Name = "RAW",
     .Extensions = RawExtensions,
     .SaveExtension = ".raw",
     .SaveFilter = "RAW XLPaint MAX (*.raw)|*.raw",
     .SaveAsPosition = 3,
     .Read = LoadRAW,
     .Write = SaveRAW,
     .Geometry = {.ColorCount = 16, .Interlaced = true},
     .Decode = DecodeTwoBitPairColumns,
     .Cells = FourByFour,
     .GridRows = 4,
     .NewImage = {.Interlaced = true, .Item = 1, .Caption = "16 Colors", .FileFormat = "RAW, MCP", .Memory = 15372}},
    {.Type = PictureType::Mcp,
     .Name = "MCP",
     .Extensions = McpExtensions,
     .SaveExtension = ".mcp",
     .SaveFilter = "MCP McPainter (*.mcp)|*.mcp",
     .SaveAsPosition = 4,
     .Read = LoadMCP,
     .Write = SaveMCP,
     .Geometry = {.ColorCount = 16, .Height = 200, .Interlaced = true},
     .Decode = DecodeTwoBitPairColumns,
     .Cells = FourByFour,
     .GridRows = 4,
     .NewImage = {.Interlaced = true, .Item = 1}},
    {.Type = PictureType::Hip,
     .Name = "HIP",
     .Extensions = HipExtensions,
     .SaveExtension = ".hip",
     .SaveFilter = "HIP HARD Interlace Picture (*.hip)|*.hip",
     .SaveAsPosition = 8,
     .Read = LoadHIP,
     .Write = SaveHIP,
     .Geometry = {.ColorCount = 30, .Height = 200, .Interlaced = true},
     .Decode = DecodeShiftedColumns,
     .Shape = PixelShape::ShiftedPair,
     .Cells = HipCells,
     .GridRows = 8,
     .PairedCells = true,
     .EditablePalette = false,
     .NewImage = {.Interlaced = true, .Item = 2, .Caption = "30 Grayscale", .FileFormat = "HIP", .Memory = 16009}},
    {.Type = PictureType::Rip,
     .Name = "RIP",
     .Extensions = RipExtensions,
     .SaveExtension = ".rip",
     .SaveFilter = "RIP Rocky Interlace Picture (*.rip)|*.rip",
     .SaveAsPosition = 14,
     .Read = LoadRIP,
     .Write = SaveRIP,
     .Geometry = {.ColorCount = 144, .Height = 238, .Interlaced = true},
     .Decode = DecodeShiftedColumns,
     .Shape = PixelShape::ShiftedPair,
     .Cells = EveryRow(FirstColumns(9)),
     .GridColumns = 9,
     .NewImage = {.Interlaced = true, .Item = 4, .Caption = "144 Colors", .FileFormat = "RIP", .Memory = 19049}},
    {.Type = PictureType::Cin,
     .Name = "CIN",
     .Extensions = CinExtensions,
     .SaveExtension = ".cin",
     .SaveFilter = "CIN Champions Interlace (*.cin)|*.cin",
     .SaveAsPosition = 7,
     .Read = LoadCIN,
     .Write = SaveCIN,
     .Geometry = {.ColorCount = 64, .Interlaced = true},
     .Decode = DecodeMixedColumns,
     .Shape = PixelShape::MixedWidth,
     .Cells = EveryRow(FirstColumns(4)),
     .NewImage = {.Interlaced = true, .Item = 3, .Caption = "64 Colors", .FileFormat = "CIN", .Memory = 16384}},
    {.Type = PictureType::Gr9,
     .Name = "GR9",
     .Extensions = Gr9Extensions,
     .SaveExtension = ".gr9",
     .SaveFilter = "GR9 Graphics 9 (*.gr9)|*.gr9",
     .SaveAsPosition = 9,
     .Read = LoadGR9,
     .Write = SaveGR9,
     .Geometry = {.ColorCount = 16, .PixelWidth = 4},
     .Decode = DecodeLowNibbleColumns,
     .Shape = PixelShape::WideColumn,
     .Blend = LayerBlend::HueAndLuminance,
     .Cells = EveryRow(FirstColumns(1)),
     .PreviewEvenColumns = true,
     .NewImage = {.Item = 1, .Caption = "16 Grayscale", .FileFormat = "GR9", .Memory = 7680}},
    {.Type = PictureType::G10,
     .Name = "G10",
     .Extensions = G10Extensions,
     .SaveExtension = ".g10",
     .SaveFilter = "G10 Graphics 10 (*.g10)|*.g10",
     .SaveAsPosition = 10,
     .Read = LoadG10,
     .Write = SaveG10,
     .Geometry = {.ColorCount = 9, .PixelWidth = 4},
     .Decode = DecodeHighNibbleColumns,
     .Shape = PixelShape::WideColumn,
     .Blend = LayerBlend::First,
     .Cells = FirstRows({FirstColumns(9)}),
     .GridColumns = 9,
     .GridRows = 1,
     .PreviewEvenColumns = true,
     .NewImage = {.Item = 2, .Caption = "9 Colors", .FileFormat = "G10", .Memory = 7689}},
    {.Type = PictureType::G11,
     .Name = "G11",
     .Extensions = G11Extensions,
     .SaveExtension = ".g11",
     .SaveFilter = "G11 Graphics 11 (*.g11)|*.g11",
     .SaveAsPosition = 11,
     .Read = LoadG11,
     .Write = SaveG11,
     .Geometry = {.ColorCount = 16, .PixelWidth = 4},
     .Decode = DecodeLowNibbleColumns,
     .Shape = PixelShape::WideColumn,
     .Blend = LayerBlend::Second,
     .Cells = EveryRow(FirstColumns(1)),
     .EditablePalette = false,
     .PreviewEvenColumns = true,
     .NewImage = {.Item = 3, .Caption = "16 Colors", .FileFormat = "G11", .Memory = 7680}},
    {.Type = PictureType::Plm,
     .Name = "PLM",
     .Extensions = PlmExtensions,
     .SaveExtension = ".plm",
     .SaveFilter = "PLM Plama 256 (*.plm)|*.plm",
     .SaveAsPosition = 12,
     .Read = LoadPLM,
     .Write = SavePLM,
     .Geometry = {.ColorCount = 256, .PixelWidth = 4, .PixelHeight = 2},
     .Decode = DecodeNibblePairColumns,
     .Shape = PixelShape::Block,
     .Cells = EveryRow(FirstColumns(16)),
     .GridColumns = 16,
     .EditablePalette = false,
     .NewImage = {.Item = 4, .Caption = "256 Colors", .FileFormat = "APC, PLM", .Memory = 7680}},
    {.Type = PictureType::Pzm,
     .Name = "PZM",
     .Extensions = PzmExtensions,
     .SaveExtension = ".pzm",
     .SaveFilter = "PZM Pryzm (*.pzm)|*.pzm",
     .SaveAsPosition = 13,
     .Read = LoadPZM,
     .Write = SavePZM,
     .Geometry = {.ColorCount = 256, .PixelWidth = 4},
     .Decode = DecodeNibblePairColumns,
     .Shape = PixelShape::WideColumn,
     .Cells = EveryRow(FirstColumns(16)),
     .GridColumns = 16,
     .EditablePalette = false,
     // Listed with the interlaced kinds in New Image, though its documents offer no choice of layer.
     .NewImage = {.Interlaced = true, .Item = 5, .Caption = "256 Colors", .FileFormat = "ILC, PZM", .Memory = 15360}},
}};

std::string Upper(const std::string& text)
{
    return QString::fromStdString(text).toUpper().toStdString();
}

} // namespace

std::span<const PictureKind> Kinds() { return KindTable; }

const PictureKind* FindKind(PictureType type)
{
    for (const PictureKind& kind : KindTable)
        if (kind.Type == type)
            return &kind;
    return nullptr;
}

const PictureKind& KindOf(PictureType type)
{
    const PictureKind* kind = FindKind(type);
    // Only a kind that has a row reaches a document; should a caller break
    // that, a release build draws it as MIC rather than reading past the table.
    assert(kind != nullptr);
    return kind != nullptr ? *kind : KindTable.front();
}

Reader ReaderForExtension(const std::string& fileName)
{
    const std::string extension = Upper(ExtensionOf(fileName));
    for (const PictureKind& kind : KindTable)
        for (const FileExtension& own : kind.Extensions)
            if (extension == own.Name)
                return own.Read;
    return nullptr;
}

const PictureKind* KindForSaveExtension(const std::string& fileName)
{
    const std::string extension = Upper(ExtensionOf(fileName));
    for (const PictureKind& kind : KindTable)
        if (extension == Upper(kind.SaveExtension))
            return &kind;
    return nullptr;
}

std::vector<std::string> ReadableExtensions()
{
    std::vector<std::string> extensions;
    for (const PictureKind& kind : KindTable)
        for (const FileExtension& extension : kind.Extensions)
            extensions.emplace_back(extension.Name);
    return extensions;
}

} // namespace qw
