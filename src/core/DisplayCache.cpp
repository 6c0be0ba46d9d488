#include "core/DisplayCache.h"

namespace qw {

bool DisplayCache::drawnFrom(const PictureBitmap& bitmap, const DocumentRecord& doc, const AtariColors& palette,
                             Display display) const
{
    const Source& s = source_;
    return drawn_ && s.Shown == display && s.Width == bitmap.width() && s.Type == doc.Type && s.YMask == doc.YMask &&
           s.Colors1 == doc.Colors1 && s.Colors2 == doc.Colors2 && s.LineRegisters == doc.LineRegisters &&
           s.Palette == palette && s.Pixels == bitmap.pixels();
}

const PictureBitmap& DisplayCache::shown(const PictureBitmap& bitmap, const DocumentRecord& doc,
                                         const AtariColors& palette, Display display)
{
    if (drawnFrom(bitmap, doc, palette, display))
        return shown_;
    shown_ = ShownPicture(bitmap, doc, palette, display);
    source_ = {bitmap.width(), bitmap.pixels(), doc.Type,  doc.YMask, doc.Colors1,
               doc.Colors2,    doc.LineRegisters, palette, display};
    drawn_ = true;
    return shown_;
}

} // namespace qw
