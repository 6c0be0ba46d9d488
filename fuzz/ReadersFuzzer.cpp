// libFuzzer target over every picture-file reader. The low nibble of the
// first input byte picks the file extension, the rest is the file. The bytes
// take the open road without a disk: the reader, the record's geometry, the
// bitmap and its render; then the refresh of the screen memory, a re-render,
// and the writer of the kind the high nibble picks, as Save As would run it
// on what was opened. One writer per input rather than all of them keeps the
// fuzzer fast; over a run every writer meets every kind of picture.

#include "core/ByteSource.h"
#include "core/PictureBitmap.h"
#include "core/Render.h"
#include "document/AppState.h"
#include "document/DocumentOpener.h"
#include "document/NewImageState.h"
#include "formats/PictureKinds.h"
#include "formats/PictureSaving.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qw {
namespace {

void OpenAndSave(const std::string& extension, PictureType saveAs, std::vector<std::uint8_t> bytes)
{
    // A fresh state per input, so that nothing one input left behind can decide
    // what another does; its four screen buffers are too big for the stack.
    const auto state = std::make_unique<AppState>();
    NewImageState newImage;
    const PreparedDocument prepared =
        PrepareDocumentFromBytes(*state, newImage, std::string("fuzz") + extension, std::move(bytes));
    if (prepared.Status != OpenStatus::Ready)
        return;
    PictureBitmap bitmap;
    FinishDocument(*state, prepared, bitmap);
    const DocumentRecord& opened = state->Documents[prepared.Index];
    if (bitmap.width() != 2 * opened.Width || bitmap.height() != opened.Height)
        __builtin_trap(); // the picture is not the size its record says

    Canvas canvas = state->canvas(prepared.Index, bitmap);
    EncodeScreenMemory(canvas, state->Screen);
    RenderScreenMemory(canvas, state->Screen);
    if (const PictureKind* kind = FindKind(saveAs))
        kind->Write(bitmap, canvas.Doc, state->Screen);
}

} // namespace
} // namespace qw

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const std::vector<std::string> extensions = qw::ReadableExtensions();
    // The first byte's low half picks the reader: a seventeenth extension
    // would never be reached.
    if (extensions.size() > 16)
        __builtin_trap();
    const std::string& extension = extensions[(data[0] & 15) % extensions.size()];
    const auto saveAs = static_cast<qw::PictureType>((data[0] >> 4) % qw::PictureTypeCount);
    qw::OpenAndSave(extension, saveAs, std::vector<std::uint8_t>(data + 1, data + size));
    return 0;
}
