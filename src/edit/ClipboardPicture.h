#pragma once

#include "core/Canvas.h"

#include <QImage>

#include <memory>
#include <optional>

class QMimeData;

namespace qw {

// Our own copies travel under this type: the 32-bit picture with its pixel
// values, which no standard image format keeps (they would read the fourth
// byte as alpha).
inline constexpr char PictureMimeType[] = "application/x-atari-quiltwork-picture";

// The clipboard contents for a picture copied from a document: the picture
// under our own type, with the document's kind and registers, plus the
// opaque image for other programs.
std::unique_ptr<QMimeData> ClipboardData(const PictureBitmap& picture, const DocumentRecord& source);

// The picture a Paste into target floats: our own copy as it was copied,
// pixel values included, when the target shows those values in the same
// colours (same kind, same registers); otherwise, and for an image from
// another program, every picture column (two image pixels, the left one
// counting) matched to the nearest colour the target can show, so that it
// lands as a valid picture looking as it did. Nothing when the clipboard
// holds no picture.
std::optional<PictureBitmap> PictureToPaste(const QMimeData& data, const Canvas& target);

// Whether the clipboard holds a picture Paste can take: our own copy or an
// image from another program.
bool HoldsPicture(const QMimeData& data);

} // namespace qw
