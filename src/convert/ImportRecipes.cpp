#include "convert/ImportRecipes.h"

#include "core/PixelModel.h"
#include "core/ScreenMemory.h"

#include <array>

namespace qw {
namespace {

// ---- Screen bytes ---------------------------------------------------------

// Four two-bit fields from the first-layer nibbles (the grid columns).
int TwoBitColumns(const ImportSamples& s)
{
    return ((s.i0 & 3) << 6) + ((s.i2 & 3) << 4) + (s.i4 & 3) * 4 + (s.i6 & 3);
}

// Four two-bit fields from the second-layer nibbles (the grid rows).
int TwoBitRows(const ImportSamples& s)
{
    return ((s.i0 >> 4) << 6) + ((s.i2 >> 4) << 4) + ((s.i4 >> 4) << 2) + (s.i6 >> 4);
}

// Two four-bit pixels from the high nibbles of two indices, and from the low ones.
int HighNibbles(int left, int right) { return (left & 0xF0) | (right >> 4); }
int LowNibbles(int left, int right) { return (left << 4) + (right & 0x0F); }

// The HIP pixel value a grid cell (row in the high nibble) stands for;
// indices outside the 30 cells give pixel value 0, as the grid answers.
int HipValue(int index) { return HIPPixel((index & 0x0F) << 4 | index >> 4); }

ImportBytes EncodeMic(const ImportSamples& s) { return {s.i0 * 64 + s.i2 * 16 + s.i4 * 4 + s.i6}; }
ImportBytes EncodeGr9(const ImportSamples& s) { return {HighNibbles(s.i0, s.i4)}; }
ImportBytes EncodeG10(const ImportSamples& s) { return {LowNibbles(s.i0, s.i4)}; }
ImportBytes EncodeTwoBitPair(const ImportSamples& s) { return {TwoBitColumns(s), TwoBitRows(s)}; }
ImportBytes EncodeCin(const ImportSamples& s) { return {TwoBitColumns(s), HighNibbles(s.i0, s.i4)}; }

// The first layer is shown one picture column to the right, so both HIP and
// RIP take it from pixels 8x+2 and 8x+6.
ImportBytes EncodeHip(const ImportSamples& s)
{
    return {HighNibbles(HipValue(s.i2), HipValue(s.i6)), LowNibbles(HipValue(s.i0), HipValue(s.i4))};
}

ImportBytes EncodeRip(const ImportSamples& s) { return {LowNibbles(s.i2, s.i6), HighNibbles(s.i2, s.i6)}; }
ImportBytes EncodePzm(const ImportSamples& s) { return {HighNibbles(s.i0, s.i4), LowNibbles(s.i0, s.i4)}; }

// ---- Colour registers -------------------------------------------------------

AtariValue Nearest(const PaletteEntries& entries, int entry, const AtariColors& palette)
{
    return AverageColorAtari(entries[entry], palette);
}

// MIC, GR9 and G10: register n is the Atari colour nearest to entry n.
template <int Count>
void NearestRegisters(const PaletteEntries& entries, const AtariColors& palette, DocumentRecord& doc)
{
    for (int n = 0; n < Count; ++n)
        doc.Colors1[n] = Nearest(entries, n, palette);
}

// In an INP palette entry 17 * n blends register n with itself: its own colour.
void InpRegisters(const PaletteEntries& entries, const AtariColors& palette, DocumentRecord& doc)
{
    for (int n = 0; n < 4; ++n)
        doc.Colors1[n] = Nearest(entries, 17 * n, palette);
}

// A register value of a RAW palette back from its blend with black: the
// highest value b that some value a blends with into the entry's colour.
// The blend does not depend on the order of its colours, so b is the
// register whichever of the pair it was.
AtariValue RegisterBlendedWithBlack(const PaletteEntries& entries, int entry, const AtariColors& palette)
{
    const Color target = entries[entry];
    for (int b = 255; b >= 0; --b)
        for (int a = 0; a < 256; ++a)
            if (Blend(static_cast<AtariValue>(a), static_cast<AtariValue>(b), palette) == target)
                return static_cast<AtariValue>(b);
    return 0;
}

void RawRegisters(const PaletteEntries& entries, const AtariColors& palette, DocumentRecord& doc)
{
    for (int n = 1; n < 4; ++n) {
        doc.Colors1[n] = RegisterBlendedWithBlack(entries, n, palette);
        doc.Colors2[n] = RegisterBlendedWithBlack(entries, 16 * n, palette);
    }
    doc.Colors1[0] = doc.Colors2[0] = RegisterBlendedWithBlack(entries, 0, palette);
}

// A first-layer colour of a CIN palette back from its blend with a hue of
// the second layer: the lowest value a that blends with hue 16 * j into the
// entry's colour, for the highest hue j that has one; the luminance is even.
AtariValue RegisterBlendedWithHue(const PaletteEntries& entries, int entry, const AtariColors& palette)
{
    const Color target = entries[entry];
    for (int j = 15; j >= 0; --j)
        for (int a = 0; a < 256; ++a)
            if (Blend(static_cast<AtariValue>(a), static_cast<AtariValue>(16 * j), palette) == target)
                return static_cast<AtariValue>(a & 0xFE);
    return 0;
}

void CinRegisters(const PaletteEntries& entries, const AtariColors& palette, DocumentRecord& doc)
{
    for (int n = 1; n < 4; ++n)
        doc.Colors1[n] = RegisterBlendedWithHue(entries, n, palette);
}

// HIP files carry the fixed grey registers of a new HIP picture, and PZM
// files no colours at all.
void KeepDefaultRegisters(const PaletteEntries&, const AtariColors&, DocumentRecord&) {}

// Entries 0 to 8 of a RIP palette blend the nine first-layer registers with
// black, which halves them; doubling each channel (modulo 256) undoes that.
void RipRegisters(const PaletteEntries& entries, const AtariColors& palette, DocumentRecord& doc)
{
    for (int n = 0; n < 9; ++n) {
        const Color blended = entries[n];
        const Color doubled =
            MakeColor(RedOf(blended) * 2 & 0xFF, GreenOf(blended) * 2 & 0xFF, BlueOf(blended) * 2 & 0xFF);
        doc.Colors1[n] = AverageColorAtari(doubled, palette);
    }
}

// ---- Files ------------------------------------------------------------------

// MIC, GR9 and G10 files end with the last line the picture reached, so the
// colour bytes follow it directly and are still the file's last bytes.
template <int ColorBytes>
void EndAfterLastRow(FileImage& file, int rows, const DocumentRecord&)
{
    const auto screenEnd = file.end() - ColorBytes;
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(rows) * BytesPerLine, screenEnd);
}

// The writer stores black for each layer's background; the import stores the
// background it recovered from the palette.
void StoreRawBackground(FileImage& file, int, const DocumentRecord& doc)
{
    file[file.size() - 5] = doc.Colors1[0];
    file[file.size() - 1] = doc.Colors2[0];
}

constexpr std::array<ImportRecipe, 9> Recipes = {{
    {PictureType::Mic, EncodeMic, NearestRegisters<4>, EndAfterLastRow<4>},
    {PictureType::Gr9, EncodeGr9, NearestRegisters<4>, EndAfterLastRow<4>},
    {PictureType::G10, EncodeG10, NearestRegisters<9>, EndAfterLastRow<9>},
    {PictureType::Inp, EncodeTwoBitPair, InpRegisters, nullptr},
    {PictureType::Raw, EncodeTwoBitPair, RawRegisters, StoreRawBackground},
    {PictureType::Cin, EncodeCin, CinRegisters, nullptr},
    {PictureType::Hip, EncodeHip, KeepDefaultRegisters, nullptr},
    {PictureType::Rip, EncodeRip, RipRegisters, nullptr},
    {PictureType::Pzm, EncodePzm, KeepDefaultRegisters, nullptr},
}};

} // namespace

const ImportRecipe& RecipeFor(ImportConverter converter) { return Recipes[static_cast<std::size_t>(converter)]; }

} // namespace qw
