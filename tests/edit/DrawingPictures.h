#pragma once

#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace qw::test {

using Points = std::set<std::pair<int, int>>; // (column, row)

// A picture whose every column holds value 0, with a current colour on both
// layers whose value is not 0: the columns a drawing paints are exactly
// those no longer 0.
inline TestPicture BlankForDrawing(PictureType type)
{
    TestPicture picture = TestPicture::New(type);
    DocumentRecord& doc = picture.doc();
    for (int y = 0; y < doc.Height; ++y)
        for (int x = 0; x < doc.Width; ++x)
            picture.setValue(x, y, 0);
    doc.SelColumn = 1;
    doc.SelRow = 1;
    doc.Layer = 2;
    doc.Color1 = doc.Colors1[1];
    doc.Color2 = doc.Colors2[1];
    return picture;
}

// The columns no longer 0. Both halves of every column must still agree.
inline Points PaintedPoints(const TestPicture& picture)
{
    Points painted;
    const PictureBitmap& bitmap = *picture.opened.Bitmap;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); x += 2) {
            EXPECT_EQ(bitmap.row(y)[x], bitmap.row(y)[x + 1]) << "column " << x / 2 << " row " << y;
            if (PictureBitmap::ValueOf(bitmap.row(y)[x]) != 0)
                painted.emplace(x / 2, y);
        }
    return painted;
}

} // namespace qw::test
