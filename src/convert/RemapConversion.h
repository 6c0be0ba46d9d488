#pragma once

#include "convert/Dithering.h"
#include "convert/SourceFit.h"
#include "convert/TargetColors.h"
#include "formats/PictureKinds.h"

#include <QImage>
#include <QRect>

#include <optional>
#include <vector>

namespace qw {

// Every remapped picture is 320 PC pixels wide: two for each picture column.
// No type has more lines than RIP's 238.
inline constexpr int RemapPictureWidth = 320;
inline constexpr int RemapPictureHeight = 238;

// Atari colours that register cells hold themselves rather than through the
// source's colour list: the automatic choice and the command line give
// colours the source need not have. A cell without one holds its ColorList
// entry.
using RegisterOverrides = std::array<std::optional<AtariValue>, 16>;

// What the user has chosen in the remap dialog, apart from the adjustments
// and the fit.
struct RemapChoice {
    RemapTarget Target = RemapTarget::Mic;
    int DitherItem = 0;         // index into DitherItemNames; 0 is "None"
    RegisterIndexes FirstStripSources{}; // ColorList index of each cell of the first register strip
    RegisterIndexes SecondStripSources{}; // the same for the second strip (RAW only)
    RegisterOverrides FirstStripFixed{}; // the cells of the first strip that hold an Atari colour
    RegisterOverrides SecondStripFixed{}; // the same for the second strip
};

// Each cell holds its own index, as when the dialog opens.
RegisterIndexes IdentityIndexes();

// The first colours: MIC, no dithering, identity strips (the dialog's
// "First Colors", the command line's --registers first).
RemapChoice InitialRemapChoice();

// Whether the first register of the type is fixed to black, so that the
// first strip's cell 0 shows black and cannot be chosen (every type but MIC).
bool HasFixedFirstCell(RemapTarget type);

// The resets a change of file type or dither makes: the fixed cells go back
// to ColorList entry 0. Returns the cell of the first strip that becomes
// selected, or -1 where the selection stays (MIC and G10).
int ResetFixedCells(RemapChoice& choice);

// One cell of the register strips: strip 0 (r0..r15) or 1 (s0..s15).
struct RegisterCell {
    int Strip = 0;
    int Cell = 0;
    friend bool operator==(const RegisterCell&, const RegisterCell&) = default;
};

// The register of a cell, and the Atari colour a cell of a choice holds.
inline AtariValue& RegisterAt(RegisterValues& registers, RegisterCell cell)
{
    return (cell.Strip == 0 ? registers.first : registers.second)[cell.Cell];
}
inline AtariValue RegisterAt(const RegisterValues& registers, RegisterCell cell)
{
    return (cell.Strip == 0 ? registers.first : registers.second)[cell.Cell];
}
inline std::optional<AtariValue>& HeldColor(RemapChoice& choice, RegisterCell cell)
{
    return (cell.Strip == 0 ? choice.FirstStripFixed : choice.SecondStripFixed)[cell.Cell];
}
inline const std::optional<AtariValue>& HeldColor(const RemapChoice& choice, RegisterCell cell)
{
    return (cell.Strip == 0 ? choice.FirstStripFixed : choice.SecondStripFixed)[cell.Cell];
}

// The registers of a type that its conversion reads and that can be chosen,
// the first strip's before the second's, each in cell order. None for HIP
// and PZM, whose slots are fixed, and never a cell the type keeps black.
std::vector<RegisterCell> ChoosableRegisters(RemapTarget type);

// Whether the type's registers keep an odd luminance (G10 only): the others
// clear bit 0 of every register.
bool KeepsOddLuminance(RemapTarget type);

// The value a register of the type takes for an Atari colour: even, except
// in G10.
AtariValue RegisterValueFor(RemapTarget type, AtariValue color);

// The register values of the choice: the nearest Atari colour of each cell's
// ColorList entry, or the Atari colour the cell holds, even except in G10;
// the cells the type keeps black are 0.
RegisterValues RegistersOf(const RemapChoice& choice, const ColorList& list, const AtariColors& palette);

// The registers of the first colours for a type: identity strips, no
// dithering. The automatic choice weighs them, so it never comes out farther
// from the source than the first colours.
RegisterValues StartRegisters(RemapTarget type, const ColorList& list, const AtariColors& palette);

// Puts register values into the choosable cells of the choice's type, each as
// an Atari colour of its own; the other cells keep what they hold.
void AssignRegisters(RemapChoice& choice, const RegisterValues& registers);

// The colour a strip shows in a cell: the Atari colour it holds (as the
// type's register takes it), otherwise its ColorList entry.
Color RegisterCellColor(const RemapChoice& choice, RegisterCell cell, const ColorList& list,
                        const AtariColors& palette);

// The result of one conversion: the slots of the type, the preview picture
// (320 pixels wide, as many lines as the type has) and how many slots it uses.
struct RemapOutput {
    RemapTarget Target = RemapTarget::Mic; // the type the picture was made for
    TargetSlots Slots{};
    ColorPicture Preview;
    int UsedSlotCount = 0;
};

// The slots of the chosen type from the registers the choice assigns.
TargetSlots TargetSlotsFor(const RemapChoice& choice, const ColorList& list, const AtariColors& palette);

// The dithered working picture (320 x 238) of the adjusted source over the
// type's dither candidates; only for a dither item other than "None".
ColorPicture DitherImage(RemapTarget type, const TargetSlots& slotColors, int ditherItem, const ColorPicture& adjusted);

// The colour the matching compares with the slots for picture column u of
// row y: the type's mix of the working picture's pixels, of which only the
// first `width` of the row count.
Color MatchedColor(RemapTarget type, const ColorPicture& working, int width, int u, int y);

// The margin of a fitted source is black, as the source preview shows it.
inline constexpr Color MarginColor = MakeColor(0, 0, 0);

// Matches the working picture against the slots, picture column by picture
// column, with the per-type mix of neighbouring PC pixels (which see only
// the pixels up to the covered area's right edge). Only the part the source
// covers (cut at 320 x the type's lines) is converted; the rest of the
// preview keeps slot 0's colour.
RemapOutput MatchToSlots(RemapTarget type, const TargetSlots& slotColors, const ColorPicture& working,
                         const QRect& covered);

// The adjusted source with its margin (everything outside the covered area)
// in the colour given: the picture the conversion and its dithering read.
ColorPicture WithMargin(const ColorPicture& adjusted, const QRect& covered, Color margin);

// The whole conversion of the adjusted source on the slots given: the margin
// in the margin slot's colour, dithering when chosen, matching. Lines and
// columns beyond the adjusted source keep slot 0's colour (value 0, as the
// lines a shorter picture lacks).
RemapOutput RemapWithSlots(RemapTarget type, int ditherItem, const TargetSlots& slotColors,
                           const ColorPicture& adjusted, const QRect& covered);

// The conversion of the choice: the adjusted source as the fit placed it
// (the covered area shows the source), or, without an area, the adjusted
// source at the top left as far as it reaches.
RemapOutput RemapImage(const RemapChoice& choice, const ColorList& list, const ColorPicture& adjusted,
                       const QRect& covered, const AtariColors& palette);
RemapOutput RemapImage(const RemapChoice& choice, const ColorList& list, const ColorPicture& adjusted,
                       const AtariColors& palette);

// Writes the hand-over bitmap of a result, the bytes of a 320-pixel-wide
// 8-bit Windows bitmap whose palette is the slots and whose pixels are slot
// numbers (the lowest slot of each preview colour). The import reads it
// back from memory: it never needs to be a file.
FileImage WriteRemapResult(const RemapOutput& output);

// BuildColorList of a toolkit picture of any size and format, read a strip
// of rows at a time and only until the list is full, so that a huge source
// is never copied whole.
ColorList ColorListOfImage(const QImage& image);

// The size of the picture a source is fitted to: cropped, the largest any
// type has (the conversion cuts it at the type's lines); fitted or filled,
// the type's own.
QSize RemapPictureSize(RemapTarget type, SourceFit fit);

// The part of a source the conversion reads, fitted for the type: the only
// part the adjustments need to touch, so a move of a track bar stays quick
// for any source.
FittedSource RemapSourcePart(const QImage& source, SourceFit fit, RemapTarget type);

// Cropped: the top left 320 x 238 pixels, as opaque colours.
QImage RemapSourcePart(const QImage& source);

// Conversions between the toolkit's pictures and the remap's plain ones.
ColorPicture ColorPictureFromImage(const QImage& image);
QImage ImageFromColorPicture(const ColorPicture& picture);

} // namespace qw
