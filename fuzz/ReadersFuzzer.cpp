// libFuzzer target over every picture-file reader. The low nibble of the
// first input byte picks the file extension, the rest is the file. The bytes
// take the open road without a disk: the reader, the record's geometry, the
// bitmap and its render; then the refresh of the screen memory, a re-render,
// and the writer of the kind the high nibble picks, as Save As would run it
// on what was opened. One writer per input rather than all of them keeps the
// fuzzer fast; over a run every writer meets every kind of picture.

#include "SampleFiles.h"

#include "app/DocumentOpener.h"
#include "app/NewImageState.h"
#include "core/AppState.h"
#include "core/PictureBitmap.h"
#include "core/Render.h"
#include "formats/ByteSource.h"
#include "formats/FormatTable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qw {
namespace {

// The geometry the open road gives the record of a file it has read.
// PrepareDocument does this for files on disk; the part that depends on the
// file is repeated here because the road reads the file itself.
void SetReadGeometry(DocumentRecord& doc, int width)
{
    const TypeGeometry geometry = GeometryOf(doc.type());
    doc.ColorCount = geometry.ColorCount;
    doc.Width = width;
    doc.Height = geometry.Height;
    doc.Interlaced = geometry.Interlaced;
    doc.PixelWidth = geometry.PixelWidth;
    doc.XMask = geometry.XMask;
    doc.PixelHeight = geometry.PixelHeight;
    doc.YMask = geometry.YMask;
}

void OpenAndSave(const std::string& extension, PictureType saveAs, std::vector<std::uint8_t> bytes)
{
    // A fresh state per input, so that nothing one input left behind can decide
    // what another does; its four screen buffers are too big for the stack.
    const auto state = std::make_unique<AppState>();
    NewImageState newImage;
    const int index = static_cast<int>(state->Documents.size()) - 1;
    DocumentRecord& doc = state->Documents[index];

    if (Reader defaults = DefaultsReaderFor(SelectedType(newImage)))
        defaults(*state, index, nullptr);
    ByteSource file(std::move(bytes));
    const ReadResult result = ReaderForExtension(extension)(*state, index, &file);
    if (result.Refused || doc.PictureType == RefusedPictureType)
        return;
    SetReadGeometry(doc, result.Width);

    PreparedDocument prepared;
    prepared.Index = index;
    prepared.Loaded = true;
    PictureBitmap bitmap;
    FinishDocument(*state, prepared, bitmap);
    const DocumentRecord& opened = state->Documents[index];
    if (bitmap.width() != 2 * opened.Width || bitmap.height() != opened.Height)
        __builtin_trap(); // the picture is not the size its record says

    SaveEmptyFile(*state);
    Bitmapa(*state);
    if (const FormatWriter* writer = WriterFor(saveAs))
        writer->Write(*state);
}

} // namespace
} // namespace qw

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static_assert(qw::samples::ReaderExtensions.size() == 16, "the low nibble picks the extension");
    const std::string extension = qw::samples::ReaderExtensions[data[0] & 15];
    const auto saveAs = static_cast<qw::PictureType>((data[0] >> 4) % qw::PictureTypeCount);
    qw::OpenAndSave(extension, saveAs, std::vector<std::uint8_t>(data + 1, data + size));
    return 0;
}
