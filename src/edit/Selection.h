#pragma once

#include "core/Canvas.h"
#include "edit/ToolState.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

namespace qw {

// A pasted picture that floats over the document, snapped to Atari pixels,
// until a click places it.
struct FloatingPicture {
    PictureBitmap Picture;
    QPoint TopLeft; // bitmap pixel and row of the document where its corner lies
    QImage Shown;   // Picture's colours, made once for the paints while it floats
};

// The rectangular selection of one document and its floating paste. The
// area is in bitmap pixels (two per picture column) and rows, and always
// covers whole Atari pixels.
struct Selection {
    QRect Area;
    bool Shown = false; // the frame is on the picture, even while it is still empty
    std::optional<FloatingPicture> Floating;

    bool exists() const { return Shown && !Area.isEmpty(); }
};

// The area the selection tool frames between the press point and the
// pointer (picture columns and rows) in either drag direction. Corner and
// size are rounded down to whole Atari pixels separately, and the pointer's
// column and row are at least 0. Columns up to but not including the
// pointer's are covered, and likewise rows.
QRect MarqueeArea(const DocumentRecord& doc, QPoint anchor, QPoint pointer);

void SelectAll(Selection& selection, const PictureBitmap& bitmap);

// Ends the selection and drops a floating paste unplaced.
void SelectNone(Selection& selection, ToolState& tools);

// The selected part of the picture as the clipboard carries it: the left
// bitmap pixel of every column, pixel value included, taken for both halves.
// With cut, the selection is then painted in the current colours, following
// the layer choice.
PictureBitmap CopySelection(Canvas& canvas, const Selection& selection, bool cut);

// Starts a floating paste of a picture at the pointer; the floating paste
// tool takes the mouse until the picture is placed or dropped.
void Paste(Selection& selection, ToolState& tools, const DocumentRecord& doc, PictureBitmap picture,
           QPoint pointer);

// The floating picture follows the pointer, its corner on an Atari pixel.
void MoveFloatingPaste(Selection& selection, const DocumentRecord& doc, QPoint pointer);

// Stamps the floating picture, pixel values included, into the document,
// clipped at the picture's edges; the selection tool takes the mouse again.
void PlacePaste(PictureBitmap& bitmap, Selection& selection, ToolState& tools);

// Delete, Flip and Mirror act on the selection or, with no frame shown, on
// the whole picture, which they select first (the caller chooses the
// selection tool beforehand, as Select All does).

// Paints the selection in the current colours and ends it.
void SelectFill(Canvas& canvas, Selection& selection);
// Turns the selection upside down; the selection stays.
void Flip(PictureBitmap& bitmap, Selection& selection);
// Reverses the selection's bitmap pixels left to right; the selection stays.
void Mirror(PictureBitmap& bitmap, Selection& selection);

} // namespace qw
