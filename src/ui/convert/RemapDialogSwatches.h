#pragma once

#include "convert/TargetColors.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>

namespace qw {

// The colour grid and the register strips of the remap dialog: cells of 17
// pixels, each a black square with the colour inside, on the button face.

inline constexpr int SwatchCellSize = 17;
inline constexpr int SwatchGridCells = 16;
inline constexpr int SwatchGridSide = SwatchGridCells * SwatchCellSize + 1; // 273
inline constexpr int SwatchStripHeight = SwatchCellSize + 1;                 // 18

// The grid of the 256 ColorList entries (cell (c, r) shows entry 16r + c),
// with the chosen cell framed.
QImage DrawColorGrid(const ColorList& colors, QPoint framedCell, const QColor& face);

// A register strip: the first `drawnCells` cells in their colours, the frame
// around `framedCell` (none when it is negative).
QImage DrawRegisterStrip(const std::array<Color, 16>& cellColors, int drawnCells, int framedCell,
                         const QColor& face);

// The hint text of a colour: its channels, then the even Atari colour that
// comes nearest to it.
QString ColorDescription(Color color, const AtariColors& palette);

// Replaces a widget's hint; a hint that is showing is taken away first, so
// that the new text shows when the pointer rests again.
void ReplaceHint(QWidget* widget, const QString& text);

} // namespace qw
