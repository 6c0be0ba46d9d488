#pragma once

#include "core/ColorGrid.h"
#include "core/PictureKind.h"
#include "palette/AtariPalette.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <optional>
#include <span>

namespace qw {

// The pictures the palette windows show, drawn without any widget so that
// they can be checked pixel by pixel.

inline constexpr int PaletteCellSize = 17;

// The size of the Palettes window's grid of cells for a picture kind: just
// enough 17-pixel cells for the columns and rows the kind allows.
QSize PaletteGridSize(const PictureKind& kind);

// The grid of cells: background everywhere, and for every allowed cell a
// black square with the cell's colour inside it.
QImage DrawPaletteGrid(const ColorGrid& grid, QSize size, QColor background);

// A strip of register cells, one 17-pixel cell per register, side by side
// (horizontal) or one below the other (vertical).
QImage DrawRegisterStrip(const AtariColors& palette, std::span<const std::uint8_t> registers,
                         Qt::Orientation orientation, QColor background);

// The Color dialog's chooser: hues in rows from the top, the eight even
// luminances in columns from the left; column c of row r is colour 16r + 2c.
inline constexpr QSize AtariColorGridSize{8 * PaletteCellSize, 16 * PaletteCellSize};
QImage DrawAtariColorGrid(const AtariColors& palette, QColor background);

// A layer box of the Palettes window: black outline, white line inside, the
// fill colour within; with a check point, a ticked check box at that point.
QImage DrawLayerBox(QSize size, QColor fill, std::optional<QPoint> check, QColor buttonFace);

// The Palette Options preview: one 8 x 5 cell per palette entry, hue from
// the top and luminance from the left, one background pixel between cells.
inline constexpr QSize PalettePreviewSize{144, 96};
QImage DrawPalettePreview(const PaletteTriples& colors, QColor background);

} // namespace qw
