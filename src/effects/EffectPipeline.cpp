#include "effects/EffectPipeline.h"

#include "core/PixelModel.h"

#include <algorithm>
#include <array>
#include <optional>

namespace qw {
namespace {

// The document's current colours, which the write-back changes for every
// pixel it paints, put back when the effect ends.
class KeptColours {
public:
    explicit KeptColours(DocumentRecord& doc)
        : doc_(doc), color1_(doc.Color1), color2_(doc.Color2), selColumn_(doc.SelColumn), selRow_(doc.SelRow)
    {
    }
    ~KeptColours()
    {
        doc_.Color1 = color1_;
        doc_.Color2 = color2_;
        doc_.SelColumn = selColumn_;
        doc_.SelRow = selRow_;
    }
    KeptColours(const KeptColours&) = delete;
    KeptColours& operator=(const KeptColours&) = delete;

private:
    DocumentRecord& doc_;
    std::uint8_t color1_, color2_;
    std::int32_t selColumn_, selRow_;
};

QRect Whole(const PictureBitmap& bitmap) { return {0, 0, bitmap.width(), bitmap.height()}; }

// The effect's input: a and b, where in a the write-back starts reading,
// and the part of the area (from its corner) that the result covers; the
// rest takes value 0.
struct WorkingCopy {
    EffectImage A;
    EffectImage B;
    QPoint Origin;
    QRect Covered;
};

// Copies an area of the picture's colours into the image with its corner at `at`.
void CopyOut(const PictureBitmap& bitmap, const QRect& area, EffectImage& image, QPoint at)
{
    for (int r = 0; r < area.height(); ++r) {
        const PictureBitmap::Pixel* from = bitmap.row(area.y() + r) + area.x();
        for (int x = 0; x < area.width(); ++x)
            image.at(at.x() + x, at.y() + r) = PictureBitmap::ColorOf(from[x]);
    }
}

WorkingCopy CopyOfSelection(const PictureBitmap& bitmap, const QRect& area)
{
    WorkingCopy copy{EffectImage(area.width(), area.height()), {}, {0, 0}, {{0, 0}, area.size()}};
    CopyOut(bitmap, area, copy.A, {0, 0});
    copy.B = copy.A;
    return copy;
}

// A quarter turn works on a black square that holds the selection in its
// middle, which a turn about the square's middle pixel moves by whole
// pixels. The selection keeps its place and size: it is read back from
// where it was put, so it turns about its own centre; what the turned
// rectangle leaves of it is cut, and where the turned rectangle does not
// reach is uncovered.
WorkingCopy SquareCopyForTurn(const PictureBitmap& bitmap, const QRect& area, int quarterTurn)
{
    const int w = area.width();
    const int h = area.height();
    const int m = std::max(w, h);
    const QPoint placed(m / 2 - w / 2, m / 2 - h / 2);
    const QPoint turned = quarterTurn > 0 ? QPoint(m - placed.y() - h, placed.x()) : QPoint(placed.y(), m - placed.x() - w);
    const QRect covered = QRect(turned, QSize(h, w)).intersected(QRect(placed, area.size())).translated(-placed);
    WorkingCopy copy{EffectImage(m, m), {}, placed, covered};
    CopyOut(bitmap, area, copy.A, placed);
    copy.B = copy.A;
    return copy;
}

// The grid cell that paints pixel value 0. A HIP cell stands for a pair of
// values; the pair of two zeros has a cell of its own.
std::uint8_t CellOfValueZero(const PictureKind& kind)
{
    if (!kind.PairedCells)
        return 0;
    for (int row = 0; row < static_cast<int>(HipPairs.size()); ++row)
        for (int column = 0; column < static_cast<int>(HipPairs[row].size()); ++column)
            if (HipPairs[row][column] == 0)
                return static_cast<std::uint8_t>(column << 4 | row);
    return 0;
}

// Paints picture column `column` of row `row` with value (cell for HIP) n
// under the document's layer choice.
void PaintValue(Canvas& canvas, std::uint8_t n, int column, int row)
{
    DocumentRecord& doc = canvas.Doc;
    doc.Color1 = doc.Colors1[n >> 4];
    doc.Color2 = doc.Colors2[n & 15];
    doc.SelColumn = n >> 4;
    doc.SelRow = n & 15;
    PlotPixel(canvas, column, row);
}

// Every picture column of the area takes the value matched to its left
// bitmap pixel's colour in a, read from the working copy's origin on, or
// value 0 where the result does not cover it.
void WriteColours(Canvas& canvas, CellMatcher& matcher, const WorkingCopy& copy, const QRect& area)
{
    const bool pairedCells = canvas.Kind.PairedCells;
    const std::uint8_t uncovered = CellOfValueZero(canvas.Kind);
    std::optional<Color> previous;
    std::uint8_t n = 0;
    for (int r = 0; r < area.height(); ++r) {
        for (int j = 0; j < area.width() / 2; ++j) {
            if (!copy.Covered.contains(2 * j, r)) {
                PaintValue(canvas, uncovered, area.x() / 2 + j, area.y() + r);
                continue;
            }
            const Color color = copy.A.at(copy.Origin.x() + 2 * j, copy.Origin.y() + r);
            if (color != previous) {
                n = pairedCells ? matcher.AverageHIPPixel(color) : matcher.MatchColor(color);
                previous = color;
            }
            PaintValue(canvas, n, area.x() / 2 + j, area.y() + r);
        }
    }
}

// Every picture column of the area takes the step of its present value.
// Each value's step is found once: a step may walk through hundreds of
// colours.
void WriteSteps(Canvas& canvas, CellMatcher& matcher, ValueRoutine step, const QRect& area)
{
    const bool pairedCells = canvas.Kind.PairedCells;
    std::array<std::optional<std::uint8_t>, 256> stepped;
    for (int r = 0; r < area.height(); ++r) {
        for (int j = 0; j < area.width() / 2; ++j) {
            const int x = area.x() + 2 * j;
            const int y = area.y() + r;
            // A HIP picture's values are read back as the cell of their colour.
            const std::uint8_t old = pairedCells
                                         ? matcher.AverageHIPPixel(PictureBitmap::ColorOf(canvas.Bitmap.row(y)[x]))
                                         : getPixel(canvas.Bitmap, x, y);
            std::optional<std::uint8_t>& n = stepped[old];
            if (!n)
                n = step(matcher, old);
            PaintValue(canvas, *n, x / 2, y);
        }
    }
}

// What the generators take from the picture.
EffectParams WithPictureFacts(EffectParams params, const Canvas& canvas, const CellMatcher& matcher)
{
    const PictureType type = canvas.Doc.Type;
    params.GreyCloud = type == PictureType::Hip || type == PictureType::Gr9;
    params.GradientStart = matcher.colorOfCell(0x10); // the grid's cell 1: column 1, row 0
    params.Palette = &canvas.Palette;
    return params;
}

} // namespace

void ApplyEffect(Canvas& canvas, const EffectSpec& effect, const EffectParams& params, Selection& selection)
{
    if (const auto* move = std::get_if<PictureRoutine>(&effect.Routine)) {
        (*move)(canvas.Bitmap, selection);
        return;
    }
    if (!selection.Shown)
        SelectAll(selection, canvas.Bitmap);
    const QRect area = selection.Area.intersected(Whole(canvas.Bitmap));
    if (area.isEmpty())
        return;

    const KeptColours kept(canvas.Doc);
    CellMatcher matcher(canvas);
    if (const auto* step = std::get_if<ValueRoutine>(&effect.Routine)) {
        WriteSteps(canvas, matcher, *step, area);
        return;
    }
    WorkingCopy copy = effect.QuarterTurn != 0 ? SquareCopyForTurn(canvas.Bitmap, area, effect.QuarterTurn)
                                               : CopyOfSelection(canvas.Bitmap, area);
    std::get<ColorRoutine>(effect.Routine)(copy.A, copy.B, WithPictureFacts(params, canvas, matcher));
    WriteColours(canvas, matcher, copy, area);
}

} // namespace qw
