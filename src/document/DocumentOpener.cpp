#include "document/DocumentOpener.h"

#include "convert/PictureImport.h"
#include "core/Render.h"
#include "document/AppState.h"
#include "core/LocalFiles.h"
#include "formats/PictureFile.h"


namespace qw {
namespace {

// A height of 0 is the kind's own.
void SetGeometry(DocumentRecord& doc, int width, int height)
{
    const PictureKind& kind = KindOf(doc.Type);
    const TypeGeometry& geometry = kind.Geometry;
    doc.ColorCount = geometry.ColorCount;
    doc.DisplayWidth = kind.DisplayWidth;
    doc.Width = width;
    doc.Height = height > 0 ? height : geometry.Height;
    doc.DisplayHeight = height > 0 ? height / geometry.PixelHeight : kind.DisplayHeight;
    doc.Interlaced = geometry.Interlaced;
    doc.PixelWidth = geometry.PixelWidth;
    doc.XMask = geometry.XMask;
    doc.PixelHeight = geometry.PixelHeight;
    doc.YMask = geometry.YMask;
    doc.Tool = 0;
    doc.Color1 = 0;
    doc.Color2 = 0;
    doc.Layer = 2;
    doc.Zoom = 1;
    doc.PrevZoom = 1;
    doc.Modified = false;
}

// Takes the spare record, clears the screen memory and the colour tables, and
// applies the defaults of the kind the New Image choice shows.
int BeginDocument(AppState& state, const NewImageState& newImage, const std::string& fileName)
{
    const int index = static_cast<int>(state.Documents.size()) - 1;
    DocumentRecord& doc = state.Documents[index];
    doc.FileName = fileName;
    state.Screen.clearLayers();
    doc.Colors1.fill(0);
    doc.Colors2.fill(0);
    doc.LineRegisters.clear();
    doc.ReadFromNoLayout = false;
    KindOf(SelectedType(newImage)).Read(doc, state.Screen, nullptr);
    return index;
}

} // namespace

PreparedDocument OpenFailure(const AppState& state, OpenStatus status, std::string caption, std::string message)
{
    PreparedDocument failure;
    failure.Status = status;
    failure.Index = static_cast<int>(state.Documents.size()) - 1;
    failure.Caption = std::move(caption);
    failure.Message = std::move(message);
    return failure;
}

PreparedDocument PrepareDocument(AppState& state, NewImageState& newImage, const std::string& fileName)
{
    if (!PathExists(fileName)) {
        // A name without a file makes a new picture of the New Image choice.
        PreparedDocument prepared;
        prepared.Index = BeginDocument(state, newImage, fileName);
        SetNewImageType(newImage, state.Documents[prepared.Index].Type);
        SetGeometry(state.Documents[prepared.Index], 160, SelectedLines(newImage));
        return prepared;
    }
    if (ReaderForExtension(fileName) == nullptr)
        return PrepareDocumentFromBytes(state, newImage, fileName, {}); // reports the extension
    std::vector<std::uint8_t> bytes;
    const std::string error = ReadFileStart(fileName, bytes, MaxPictureFileRead);
    if (!error.empty())
        return OpenFailure(state, OpenStatus::Unreadable, "Open",
                       "Cannot open " + fileName + ": " + error);
    // Every reader would take an empty file for a blank picture of its type,
    // which is no picture the user saved.
    if (bytes.empty())
        return OpenFailure(state, OpenStatus::Refused, "Open", "Cannot open " + fileName + ": the file is empty");
    return PrepareDocumentFromBytes(state, newImage, fileName, std::move(bytes));
}

PreparedDocument PrepareDocumentFromBytes(AppState& state, NewImageState& newImage, const std::string& fileName,
                                          std::vector<std::uint8_t> bytes)
{
    const int index = BeginDocument(state, newImage, fileName);
    const Reader reader = ReaderForExtension(fileName);
    if (reader == nullptr) {
        if (IsPcPictureName(fileName))
            return OpenFailure(state, OpenStatus::PcPicture, {}, {});
        return OpenFailure(state, OpenStatus::UnknownFormat, "Atari Quiltwork",
                       fileName + "\n\nUnknown file format or file not found !");
    }
    ByteSource file(std::move(bytes));
    DocumentRecord& doc = state.Documents[index];
    const ReadResult result = reader(doc, state.Screen, &file);
    if (result.Refused)
        return OpenFailure(state, OpenStatus::Refused, result.Caption, result.Message);
    SetNewImageType(newImage, doc.Type);
    SetGeometry(doc, result.Width, result.Height);
    doc.ReadFromNoLayout = result.NoLayout;
    PreparedDocument prepared;
    prepared.Index = index;
    prepared.Loaded = true;
    prepared.Caption = result.Caption;
    prepared.Note = result.Message;
    return prepared;
}

void ActivateDocument(AppState& state, int index, PictureBitmap& bitmap)
{
    const DocumentRecord& doc = state.Documents[index];
    state.ActiveDocument = index;
    if (bitmap.width() != 2 * doc.Width || bitmap.height() != doc.Height)
        bitmap.resize(2 * doc.Width, doc.Height);
    BuildCellTable(state.Grid, state.canvas(index, bitmap));
}

void FinishDocument(AppState& state, const PreparedDocument& prepared, PictureBitmap& bitmap)
{
    state.Documents.resize(static_cast<std::size_t>(prepared.Index) + 2);
    ActivateDocument(state, prepared.Index, bitmap);
    bitmap.fill(PictureBitmap::MakePixel(state.Grid.CellColors[0], 0));
    if (prepared.Loaded) {
        Canvas canvas = state.canvas(prepared.Index, bitmap);
        RenderScreenMemory(canvas, state.Screen);
    }
}

OpenedPicture OpenPicture(AppState& state, NewImageState& newImage, const std::string& fileName)
{
    OpenedPicture opened;
    opened.Prepared = PrepareDocument(state, newImage, fileName);
    if (opened.Prepared.Status != OpenStatus::Ready)
        return opened;
    opened.Bitmap = std::make_unique<PictureBitmap>();
    FinishDocument(state, opened.Prepared, *opened.Bitmap);
    return opened;
}

} // namespace qw
