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

// The effect's input: a and b, and where in a the write-back starts reading.
struct WorkingCopy {
    EffectImage A;
    EffectImage B;
    QPoint Origin;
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
    WorkingCopy copy{EffectImage(area.width(), area.height()), {}, {0, 0}};
    CopyOut(bitmap, area, copy.A, {0, 0});
    copy.B = copy.A;
    return copy;
}

// A quarter turn works on a black square that holds the selection in its
// middle; the turned picture is read back from where the square's turn about
// its middle pixel carried the selection, and the selection takes the
// exchanged size from its old corner. (Reading back from the middle again
// would be a row or column off whenever the height is odd.)
WorkingCopy SquareCopyForTurn(const PictureBitmap& bitmap, const QRect& area, int quarterTurn, Selection& selection)
{
    const int w = area.width();
    const int h = area.height();
    const int m = std::max(w, h);
    const QPoint placed(m / 2 - w / 2, m / 2 - h / 2);
    const QPoint turned = quarterTurn > 0 ? QPoint(m - placed.y() - h, placed.x()) : QPoint(placed.y(), m - placed.x() - w);
    WorkingCopy copy{EffectImage(m, m), {}, turned};
    CopyOut(bitmap, area, copy.A, placed);
    copy.B = copy.A;
    selection.Area = QRect(area.x(), area.y(), std::min(h, bitmap.width() - area.x()),
                           std::min(w, bitmap.height() - area.y()));
    return copy;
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
// bitmap pixel's colour in a, read from the working copy's origin on.
void WriteColours(Canvas& canvas, CellMatcher& matcher, const WorkingCopy& copy, const QRect& area)
{
    const bool pairedCells = canvas.Kind.PairedCells;
    std::optional<Color> previous;
    std::uint8_t n = 0;
    for (int r = 0; r < area.height(); ++r) {
        for (int j = 0; j < area.width() / 2; ++j) {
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
    WorkingCopy copy = effect.QuarterTurn != 0 ? SquareCopyForTurn(canvas.Bitmap, area, effect.QuarterTurn, selection)
                                               : CopyOfSelection(canvas.Bitmap, area);
    std::get<ColorRoutine>(effect.Routine)(copy.A, copy.B, WithPictureFacts(params, canvas, matcher));
    WriteColours(canvas, matcher, copy, selection.Area.intersected(Whole(canvas.Bitmap)));
}

} // namespace qw
