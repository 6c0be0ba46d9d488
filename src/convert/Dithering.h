#pragma once

#include "core/Color.h"

#include <array>
#include <span>
#include <vector>

namespace qw {

// A plain colour picture, row after row. The remap works on colours only, so
// this carries no pixel values (unlike PictureBitmap).
struct ColorPicture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    ColorPicture() = default;
    ColorPicture(int w, int h, Color fill = 0);

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void set(int x, int y, Color c) { pixels[static_cast<std::size_t>(y) * width + x] = c; }
};

// Weights of one error-diffusion kernel. Row 0 is the current row, rows 1 and 2
// the next two; the columns are the horizontal offsets -3 .. +2.
inline constexpr int KernelRows = 3;
inline constexpr int KernelColumns = 6;
inline constexpr int KernelLeftmostOffset = -3;
using DitherKernel = std::array<std::array<double, KernelColumns>, KernelRows>;

// The dither choices in the order the Remap dialog lists them. Item 0 ("None")
// skips dithering; item k (1..11) uses DitherKernels[k - 1].
inline constexpr int DitherKernelCount = 11;
extern const std::array<const char*, DitherKernelCount + 1> DitherItemNames;
extern const std::array<DitherKernel, DitherKernelCount> DitherKernels;

// The fixed area the dithering scans, whatever the picture's size and type.
inline constexpr int DitherAreaWidth = 248;
inline constexpr int DitherAreaHeight = 238;
// The picture columns the source fills; the rest of the area stays black.
inline constexpr int DitherPictureColumns = 160;
// Only the first 255 palette entries are candidates: slot 255 never is.
inline constexpr int DitherPaletteSize = 255;

// The working area: the left pixel of each source pixel pair, black elsewhere.
ColorPicture DitherWorkingArea(const ColorPicture& source);

// Error diffusion over any area, scanned row by row, left to right. Each pixel
// becomes the nearest of the first 255 palette entries (lowest entry on ties);
// an empty palette gives a black picture.
ColorPicture DiffuseErrors(const ColorPicture& area, const DitherKernel& kernel, std::span<const Color> palette);

// DiffuseErrors over DitherWorkingArea(source).
ColorPicture DitherSource(const ColorPicture& source, const DitherKernel& kernel, std::span<const Color> palette);

// The 320 x 238 working picture: each dithered picture column doubled, rows
// from previewHeight on black.
ColorPicture ExpandDithered(const ColorPicture& dithered, int previewHeight);

} // namespace qw
