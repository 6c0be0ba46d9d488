#include "document/RetypedPicture.h"

#include "convert/ColorDifference.h"
#include "convert/MatchedPixels.h"
#include "convert/RegisterSearch.h"
#include "document/AppState.h"
#include "document/DocumentImport.h"
#include "core/LocalFiles.h"
#include "formats/PictureSaving.h"

#include <QDir>

#include <algorithm>
#include <memory>
#include <optional>

namespace qw {
namespace {

// A document without a window, for a copy on its way to a file.
struct ScratchPicture {
    AppState State;
    NewImageState NewImage;
    PreparedDocument Prepared;
    PictureBitmap Bitmap;

    Canvas canvas() { return State.canvas(Prepared.Index, Bitmap); }
    bool ready() const { return Prepared.Status == OpenStatus::Ready; }
    // Renders what was read; false when nothing could be.
    bool finish()
    {
        if (ready())
            FinishDocument(State, Prepared, Bitmap);
        return ready();
    }
};

std::unique_ptr<ScratchPicture> ScratchWith(const AtariColors& palette)
{
    auto scratch = std::make_unique<ScratchPicture>();
    scratch->State.ThePalette.AtariPalette = palette;
    return scratch;
}

// The file's bytes read back as a document of the type.
std::unique_ptr<ScratchPicture> Reopened(const FileImage& bytes, PictureType type, const AtariColors& palette)
{
    auto scratch = ScratchWith(palette);
    scratch->Prepared = PrepareDocumentFromBytes(scratch->State, scratch->NewImage,
                                                 std::string("copy") + KindOf(type).SaveExtension, bytes);
    scratch->finish();
    return scratch;
}

// The picture's file as the writer of a type lays it out.
FileImage Written(const Canvas& picture, PictureType type)
{
    const auto screen = std::make_unique<ScreenMemory>();
    return KindOf(type).Write(picture.Bitmap, picture.Doc, *screen);
}

// Whether a copy shows every pixel in the colour the picture shows it, over
// the lines both have.
bool ShowsTheSame(const PictureBitmap& copy, const PictureBitmap& picture)
{
    if (copy.width() != picture.width())
        return false;
    const int rows = std::min(copy.height(), picture.height());
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < copy.width(); ++x)
            if (PictureBitmap::ColorOf(copy.row(y)[x]) != PictureBitmap::ColorOf(picture.row(y)[x]))
                return false;
    return true;
}

// The remap of the picture's colours to a type, opened as a document of it.
std::unique_ptr<ScratchPicture> Remapped(const Canvas& picture, const ColorPicture& shown, RemapTarget type)
{
    const AtariColors& palette = picture.Palette;
    const QRect covered(0, 0, shown.width, shown.height);
    RegisterSearch search{type, 0, {}, {}, {StartRegisters(type, BuildColorList(shown), palette)}};
    if (RemapTypeFor(picture.Doc.Type) == type)
        search.AlsoTry.push_back({picture.Doc.Colors1, picture.Doc.Colors2});
    const RegisterValues registers = ChooseRegisters(search, shown, covered, palette);
    const RemapOutput output = RemapWithSlots(type, 0, TargetColors(type, registers, palette), shown, covered);

    auto scratch = ScratchWith(palette);
    scratch->Prepared =
        ImportRemapResult(scratch->State, scratch->NewImage, output, "copy", QDir::currentPath().toStdString());
    scratch->finish();
    return scratch;
}

// GR9 shows sixteen luminances of one hue: the hue that brings the picture
// closest, each tried.
void MatchWithBestHue(Canvas canvas, const ColorPicture& shown)
{
    const QRect all(0, 0, shown.width, shown.height);
    double best = -1;
    std::uint8_t bestHue = 0;
    for (int hue = 0; hue < 16; ++hue) {
        canvas.Doc.Colors1[0] = static_cast<std::uint8_t>(hue << 4);
        MatchPixelsByColor(canvas, shown, 0);
        const double difference = MeanDeltaE(shown, ShownColors(canvas.Bitmap), all);
        if (best < 0 || difference < best) {
            best = difference;
            bestHue = canvas.Doc.Colors1[0];
        }
    }
    canvas.Doc.Colors1[0] = bestHue;
    MatchPixelsByColor(canvas, shown, 0);
}

// The picture in the type by colour, as a document of the type.
std::unique_ptr<ScratchPicture> MatchedByColor(const Canvas& picture, PictureType target,
                                               std::unique_ptr<ScratchPicture> byValue)
{
    const ColorPicture shown = ShownColors(picture.Bitmap);
    const std::optional<RemapTarget> remapType = RemapTypeFor(target);
    if (!remapType) {
        // The value road's document has the type's size and registers to start from.
        Canvas canvas = byValue->canvas();
        if (target == PictureType::Gr9)
            MatchWithBestHue(canvas, shown);
        else
            MatchPixelsByColor(canvas, shown, 0);
        return byValue;
    }
    std::unique_ptr<ScratchPicture> copy = Remapped(picture, shown, *remapType);
    if (!copy->ready() || copy->State.Documents[copy->Prepared.Index].Type == target)
        return copy;
    // QWF and MCP: the remap's INP or RAW keeps its look in them; MCP has
    // eight lines more than RAW, which are matched on the same registers.
    const int remappedRows = copy->Bitmap.height();
    copy = Reopened(Written(copy->canvas(), target), target, picture.Palette);
    if (copy->ready() && copy->Bitmap.height() > remappedRows) {
        Canvas canvas = copy->canvas();
        MatchPixelsByColor(canvas, shown, remappedRows);
    }
    return copy;
}

} // namespace

std::optional<RemapTarget> RemapTypeFor(PictureType type)
{
    switch (type) {
    case PictureType::Mic: return RemapTarget::Mic;
    case PictureType::Inp:
    case PictureType::Qwf: return RemapTarget::Inp;
    case PictureType::Raw:
    case PictureType::Mcp: return RemapTarget::Raw;
    case PictureType::Hip: return RemapTarget::Hip;
    case PictureType::Rip: return RemapTarget::Rip;
    case PictureType::Cin: return RemapTarget::Cin;
    case PictureType::G10: return RemapTarget::G10;
    case PictureType::Pzm: return RemapTarget::Pzm;
    case PictureType::Gr8:
    case PictureType::Gr9:
    case PictureType::G11:
    case PictureType::Plm: break;
    }
    return std::nullopt;
}

RetypedPicture RetypePicture(const Canvas& picture, PictureType target)
{
    const FileImage byValue = Written(picture, target);
    if (target == picture.Doc.Type)
        return {byValue};
    std::unique_ptr<ScratchPicture> reread = Reopened(byValue, target, picture.Palette);
    if (!reread->ready() || ShowsTheSame(reread->Bitmap, picture.Bitmap))
        return {byValue};
    // Where the values happen to come closer than the match (RAW's layers
    // as HIP's greys), they stay.
    const double byValueDifference = LookDifference(reread->Bitmap, picture.Bitmap);
    std::unique_ptr<ScratchPicture> matched = MatchedByColor(picture, target, std::move(reread));
    if (!matched->ready() || LookDifference(matched->Bitmap, picture.Bitmap) >= byValueDifference)
        return {byValue};
    return {Written(matched->canvas(), target), true};
}

WrittenCopy WritePictureAs(const Canvas& picture, PictureType target, std::string& fileName)
{
    const RetypedPicture copy = RetypePicture(picture, target);
    const std::string name = SavedFileName(fileName, KindOf(target));
    WrittenCopy written{WriteFileAtomically(name, copy.Bytes), copy.MatchedByColor};
    if (written.Error.empty())
        fileName = name;
    return written;
}

std::string MatchedColorsNote(PictureType target)
{
    return std::string("the colours were matched to those ") + KindOf(target).Name + " can show";
}

} // namespace qw
