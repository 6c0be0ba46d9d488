#pragma once

#include "convert/Dithering.h"
#include "convert/TargetColors.h"
#include "formats/PictureKinds.h"

#include <QImage>

namespace qw {

// Every remapped picture is 320 PC pixels wide: two for each picture column.
// No type has more lines than RIP's 238.
inline constexpr int RemapPictureWidth = 320;
inline constexpr int RemapPictureHeight = 238;

// What the user has chosen in the remap dialog, apart from the adjustments.
struct RemapChoice {
    RemapTarget Target = RemapTarget::MIC;
    int DitherItem = 0;         // index into DitherItemNames; 0 is "None"
    RegisterIndexes Pal0Index{}; // ColorList index of each cell of the first register strip
    RegisterIndexes Pal1Index{}; // the same for the second strip (RAW only)
};

// Each cell holds its own index, as when the dialog opens.
RegisterIndexes IdentityIndexes();

// A choice as the dialog starts it: MIC, no dithering, identity strips.
RemapChoice InitialRemapChoice();

// Whether the first register of the type is fixed to black, so that the
// first strip's cell 0 shows black and cannot be chosen (every type but MIC).
bool HasFixedFirstCell(RemapTarget type);

// The resets a change of file type or dither makes: the fixed cells go back
// to ColorList entry 0. Returns the cell of the first strip that becomes
// selected, or -1 where the selection stays (MIC and G10).
int ResetFixedCells(RemapChoice& choice);

// The result of one conversion: the slots of the type, the preview picture
// (320 pixels wide, as many lines as the type has) and how many slots it uses.
struct RemapOutput {
    RemapTarget Target = RemapTarget::MIC; // the type the picture was made for
    TargetSlots Slots{};
    ColorPicture Preview;
    int UsedSlotCount = 0;
};

// The slots of the chosen type from the registers the choice assigns.
TargetSlots TargetSlotsFor(const RemapChoice& choice, const ColorList& list, const AtariColors& palette);

// The dithered working picture (320 x 238) of the adjusted source over the
// type's dither candidates; only for a dither item other than "None".
ColorPicture DitherImage(RemapTarget type, const TargetSlots& slotColors, int ditherItem, const ColorPicture& adjusted);

// Matches the working picture against the slots, picture column by picture
// column, with the per-type mix of neighbouring PC pixels. Only the part the
// source covers (sourceWidth x sourceHeight, cut at 320 x the type's lines)
// is converted; the rest of the preview keeps slot 0's colour.
RemapOutput MatchToSlots(RemapTarget type, const TargetSlots& slotColors, const ColorPicture& working, int sourceWidth,
                         int sourceHeight);

// The whole conversion of the adjusted source (which may be cut to the part
// the conversion reads): slots, dithering when chosen, matching.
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

// The part of a source the conversion reads (its top left 320 x 238 pixels,
// as opaque colours): the only part the adjustments need to touch, so a
// move of a track bar stays quick for any source.
QImage RemapSourcePart(const QImage& source);

// Conversions between the toolkit's pictures and the remap's plain ones.
ColorPicture ColorPictureFromImage(const QImage& image);
QImage ImageFromColorPicture(const ColorPicture& picture);

} // namespace qw
