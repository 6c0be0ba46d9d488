#pragma once

#include "core/PictureKind.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace qw {

struct DocumentRecord;

// The numbers behind a document window's view: zoom steps, where the picture
// sits in the window, the grid lines, the pixel cursor and the Preview
// window's rectangle. Screen positions are in pixels of the window; "image"
// positions are relative to the top-left corner of the zoomed picture.

inline constexpr int ZoomFactorCount = 6;
inline constexpr int MinZoom = 1;
inline constexpr int MaxZoom = 32;

// Grid lines appear from this zoom on; so does the drawing tools' pixel cursor.
inline constexpr int GridZoom = 8;

// The factor of an item of the zoom drop-down (0 .. 5 give 1 .. 32); indexes
// outside the list are taken as the nearest end.
int ZoomOfIndex(int index);

// The drop-down item of a factor, or nothing when the factor is not listed.
std::optional<int> IndexOfZoom(int zoom);

// One step of the wheel or the '+' and '-' keys: in doubles, out halves.
enum class ZoomStep { In, Out };

// The factor a step leads to; nothing at the end it moves towards.
std::optional<int> NextZoom(int zoom, ZoomStep step);

// Size of the zoomed picture: two screen columns per bitmap pixel pair, so
// Width x 2 x zoom by Height x zoom.
QSize ZoomedPictureSize(int width, int height, int zoom);

// Where the zoomed picture starts along one axis of the window: centred when
// the window is larger, else shifted by the scroll position.
int ImageOrigin(int client, int picture, int scroll);

// Scroll positions after a zoom change that keep the picture column and row
// that stood at the top-left corner before it.
QPoint ScrollKeepingTopLeft(QPoint scroll, int previousZoom, int zoom);

// The Preview window's frame around the visible part, in Preview pixels, or
// nothing when the whole picture is visible. width and height are the
// record's picture columns and rows.
std::optional<QRect> ActiveAreaMarkerRect(QSize client, QPoint scroll, int zoom, int width, int height);

// The point of the Preview window that a click or drag uses: the kinds whose
// Atari pixel is two picture columns wide round to an even column.
QPoint PreviewPoint(QPoint point, const PictureKind& kind);

// The document window's scroll positions that put a Preview point at the
// top-left corner of the view.
QPoint PreviewScrollTarget(QPoint previewPoint, int zoom);

// The grid line spacing in screen pixels: one Atari pixel at the zoom.
QSize GridStep(const DocumentRecord& doc, int zoom);

// The positions in [0, extent) of the lines that fall on Atari pixel borders,
// given where the zoomed picture starts (negative while scrolled).
std::vector<int> GridLinePositions(int origin, int step, int extent);

// The picture column and row under an image position, clamped to at most
// Width and Height: one beyond the last while the pointer is at or past the
// right or bottom edge; left of or above the picture they are zero or negative.
QPoint PicturePosition(QPoint image, int zoom, int width, int height);

// The status bar's text for a picture position: "(x: 12 y:34)".
QString PointerStatusText(QPoint picturePosition);

// The drawing tools' frame around the Atari pixel at a picture position, in
// image coordinates: one screen pixel wider and higher than the Atari pixel so
// that its right and bottom edges lie on the next pixel's border.
QRect PixelCursorRect(QPoint picturePosition, const DocumentRecord& doc, int zoom);

} // namespace qw
