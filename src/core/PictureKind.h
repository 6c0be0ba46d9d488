#pragma once

#include "core/ByteSource.h"
#include "core/DocumentRecord.h"
#include "core/PictureBitmap.h"
#include "core/PictureType.h"
#include "core/ScreenMemory.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qw {

// What a reader tells the driver. A refused file (Refused) makes no
// document; Caption and Message say why, as the box shown to the user. A file
// that opens may carry a Message too: what of it the picture does not keep.
struct ReadResult {
    int Width = 160; // picture columns
    int Height = 0;  // rows, when the file's length tells them; 0 for the kind's own
    // The file's length is no layout of its kind: it was read on an
    // assumption that Message states, and it may hold more than the picture.
    bool NoLayout = false;
    bool Refused = false;
    std::string Caption;
    std::string Message;
};

// The most lines a picture file of one screen (MIC, GR9, G10, G11) holds:
// as many as the machine's display shows.
inline constexpr int MaxScreenLines = 240;

// MIC, GR9, G10 and G11: the kinds of one screen, whose files hold from 1 to
// MaxScreenLines lines.
inline bool IsOneScreenKind(PictureType type)
{
    return type == PictureType::Mic || type == PictureType::Gr9 || type == PictureType::G10 ||
           type == PictureType::G11;
}

// A reader first sets the kind and its default colours in the record; with a
// file (file != nullptr) it then reads the file into the screen memory and
// the colour tables.
using Reader = ReadResult (*)(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);

// A writer encodes a picture into the screen memory and returns the bytes of
// the file in its format.
using FileImage = std::vector<std::uint8_t>;
using Writer = FileImage (*)(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);

// The bitmap pixel of every pixel value, as a render paints them.
using PixelsByValue = std::array<PictureBitmap::Pixel, 256>;

// Turns one line of screen memory (bytes of the first and the second layer)
// into the pixel values of its picture columns, four per byte, and paints
// each column (two bitmap pixels) with the pixel of its value.
using ColumnDecoder = void (*)(const std::uint8_t* first, const std::uint8_t* second, int bytes,
                               const PixelsByValue& pixels, PictureBitmap::Pixel* out);

// Which picture columns one drawn Atari pixel covers when both layers are drawn on.
enum class PixelShape {
    Column,      // one column
    WideColumn,  // a pair of columns starting at an even one
    Block,       // two columns by two rows, from an even column and row
    ShiftedPair, // HIP, RIP: two-column pixels, the first layer's one column right of the second's
    MixedWidth,  // CIN: one-column first-layer pixels over two-column second-layer pixels
};

// How the colours of the two layers make the colour shown.
enum class LayerBlend {
    Average,         // the two colours mixed half and half
    First,           // only the first layer shows
    Second,          // only the second layer shows
    HueAndLuminance, // the first colour's hue with the second colour's luminance
};

// Where the New Image dialog lists a kind: which of its two lists and which
// item. Kinds that share an item (QWF with INP) leave FileFormat unset: the
// item is described by the kind that has it.
struct NewImageEntry {
    bool Interlaced = false;
    int Item = 0;
    const char* Caption = nullptr;    // "9 Colors"
    const char* FileFormat = nullptr; // "INP, QWF"
    int Memory = 0;                   // bytes of a file of that kind
};

// A file extension a kind is read from, and the reader of such files.
struct FileExtension {
    const char* Name; // upper case, with the dot: ".APC"
    Reader Read;
};

// Allowed columns of each row of the 16 x 16 colour grid, one bit per column.
using CellColumns = std::array<std::uint16_t, 16>;

// Everything that makes a picture kind what it is, in one row: how its files
// are named, read and written, its size, how its screen memory is shown and
// how a pixel is drawn on it. The defaults are those of most kinds, so that a
// row states only what sets its kind apart.
struct PictureKind {
    PictureType Type;
    const char* Name;                          // "MIC"
    std::span<const FileExtension> Extensions; // the files read as this kind: ".PLM", ".APC"
    const char* SaveExtension;                 // the files written: ".plm"
    const char* SaveFilter;                    // the Save dialog's filter: "PLM Plama 256 (*.plm)|*.plm"
    int SaveAsPosition;                        // its place (from 1) in the Save As dialog's filter
    Reader Read;                               // also sets a new picture's defaults
    Writer Write;
    TypeGeometry Geometry;
    // The size the status line and the New Image dialog show: the picture's
    // 320 x Height bitmap pixels counted in Atari pixels.
    int DisplayWidth = 320 / Geometry.PixelWidth;
    int DisplayHeight = Geometry.Height / Geometry.PixelHeight;
    ColumnDecoder Decode;
    PixelShape Shape = PixelShape::Column;
    LayerBlend Blend = LayerBlend::Average;
    CellColumns Cells;
    int GridColumns = 4; // the part of the grid the Palettes window shows
    int GridRows = 16;
    bool PairedCells = false;        // a grid cell stands for a colour pair of HipPairs, not for its own value
    bool EditablePalette = true;     // whether Edit Palette may change its registers
    bool PreviewEvenColumns = false; // a point of the Preview is taken at an even picture column
    NewImageEntry NewImage;
};

} // namespace qw
