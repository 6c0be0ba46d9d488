#include "ui/view/ZoomGeometry.h"
#include "core/DocumentRecord.h"
#include "formats/PictureKinds.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

DocumentRecord RecordOf(PictureType type)
{
    const TypeGeometry geometry = KindOf(type).Geometry;
    DocumentRecord doc;
    doc.Type = type;
    doc.Height = geometry.Height;
    doc.PixelWidth = geometry.PixelWidth;
    doc.PixelHeight = geometry.PixelHeight;
    doc.XMask = geometry.XMask;
    doc.YMask = geometry.YMask;
    return doc;
}

TEST(ZoomGeometry, ZoomStepsStopAtTheEnds)
{
    struct Case {
        int Zoom;
        ZoomStep Step;
        std::optional<int> Expected;
    };
    const Case cases[] = {
        {1, ZoomStep::In, 2},  {16, ZoomStep::In, 32}, {32, ZoomStep::In, std::nullopt}, {32, ZoomStep::Out, 16},
        {2, ZoomStep::Out, 1}, {1, ZoomStep::Out, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextZoom(c.Zoom, c.Step), c.Expected) << c.Zoom;
}

TEST(ZoomGeometry, DropDownItemsAndFactorsCorrespond)
{
    for (int index = 0; index < ZoomFactorCount; ++index)
        EXPECT_EQ(IndexOfZoom(ZoomOfIndex(index)), index);
    EXPECT_EQ(ZoomOfIndex(3), 8);
    EXPECT_EQ(ZoomOfIndex(9), 32) << "indexes past the list take its ends";
    EXPECT_EQ(ZoomOfIndex(-1), 1);
    EXPECT_EQ(IndexOfZoom(3), std::nullopt);
    EXPECT_EQ(IndexOfZoom(64), std::nullopt);
}

TEST(ZoomGeometry, ZoomKeepsTheTopLeftColumnAndRow)
{
    // Column 10, row 5 at the top-left corner at zoom 8; part-way into a
    // column counts as that column.
    EXPECT_EQ(ScrollKeepingTopLeft({160, 40}, 8, 16), QPoint(320, 80));
    EXPECT_EQ(ScrollKeepingTopLeft({167, 47}, 8, 16), QPoint(320, 80));
    EXPECT_EQ(ScrollKeepingTopLeft({320, 80}, 16, 8), QPoint(160, 40));
    EXPECT_EQ(ScrollKeepingTopLeft({0, 0}, 1, 2), QPoint(0, 0));
    EXPECT_EQ(ScrollKeepingTopLeft({640, 192}, 32, 1), QPoint(20, 6));
}

TEST(ZoomGeometry, PictureIsCentredOnlyWhenSmallerThanTheWindow)
{
    EXPECT_EQ(ImageOrigin(500, 320, 0), 90);
    EXPECT_EQ(ImageOrigin(501, 320, 0), 90);
    EXPECT_EQ(ImageOrigin(320, 320, 0), 0);
    EXPECT_EQ(ImageOrigin(300, 1280, 77), -77);
    EXPECT_EQ(ZoomedPictureSize(160, 192, 4), QSize(1280, 768));
}

TEST(ZoomGeometry, PreviewFrameFollowsTheVisiblePart)
{
    // The whole picture visible, also in a window larger than it: no frame.
    EXPECT_EQ(ActiveAreaMarkerRect({320, 192}, {0, 0}, 1, 160, 192), std::nullopt);
    EXPECT_EQ(ActiveAreaMarkerRect({900, 700}, {0, 0}, 2, 160, 192), std::nullopt);
    EXPECT_EQ(ActiveAreaMarkerRect({320, 192}, {400, 200}, 4, 160, 192), QRect(100, 50, 80, 48));
    // Wide enough but not high enough: the frame spans the full width.
    EXPECT_EQ(ActiveAreaMarkerRect({2000, 100}, {0, 60}, 4, 160, 192), QRect(0, 15, 320, 25));
}

TEST(ZoomGeometry, PreviewClickScrollsToTheZoomedPoint)
{
    struct Case {
        PictureType Type;
        QPoint Click;
        QPoint Scroll;
    };
    const Case cases[] = {
        {PictureType::Mic, {100, 50}, {400, 200}}, {PictureType::Mic, {101, 50}, {404, 200}}, {PictureType::Gr9, {101, 50}, {400, 200}},
        {PictureType::G10, {101, 51}, {400, 204}}, {PictureType::G11, {7, 0}, {24, 0}},        {PictureType::Plm, {101, 50}, {404, 200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewScrollTarget(PreviewPoint(c.Click, KindOf(c.Type)), 4), c.Scroll) << KindOf(c.Type).Name;
}

TEST(ZoomGeometry, GridLinesLieOnAtariPixelBorders)
{
    EXPECT_EQ(GridStep(RecordOf(PictureType::Mic), 8), QSize(16, 8));
    EXPECT_EQ(GridStep(RecordOf(PictureType::Gr9), 8), QSize(32, 8));
    EXPECT_EQ(GridStep(RecordOf(PictureType::Plm), 8), QSize(32, 16));
    EXPECT_EQ(GridStep(RecordOf(PictureType::Plm), 32), QSize(128, 64));

    EXPECT_EQ(GridLinePositions(0, 16, 40), (std::vector<int>{0, 16, 32}));
    EXPECT_EQ(GridLinePositions(-5, 16, 50), (std::vector<int>{11, 27, 43}));
    EXPECT_EQ(GridLinePositions(20, 16, 40), (std::vector<int>{4, 20, 36}));
    EXPECT_EQ(GridLinePositions(-32, 16, 16), (std::vector<int>{0}));
}

TEST(ZoomGeometry, PointerPositionAndStatusText)
{
    EXPECT_EQ(PicturePosition({12 * 16 + 15, 34 * 8 + 7}, 8, 160, 192), QPoint(12, 34));
    EXPECT_EQ(PicturePosition({5000, 5000}, 8, 160, 192), QPoint(160, 192));
    EXPECT_EQ(PicturePosition({-5, -3}, 8, 160, 192), QPoint(0, 0));
    EXPECT_EQ(PicturePosition({-20, -9}, 8, 160, 192), QPoint(-1, -1));
    EXPECT_EQ(PointerStatusText({12, 34}), "(x: 12 y:34)");
}

TEST(ZoomGeometry, PixelCursorFramesTheAtariPixel)
{
    EXPECT_EQ(PixelCursorRect({12, 34}, RecordOf(PictureType::Mic), 8), QRect(192, 272, 17, 9));
    EXPECT_EQ(PixelCursorRect({13, 34}, RecordOf(PictureType::Gr9), 8), QRect(192, 272, 33, 9));
    EXPECT_EQ(PixelCursorRect({13, 35}, RecordOf(PictureType::Plm), 16), QRect(384, 544, 65, 33));
    EXPECT_EQ(PixelCursorRect({-1, -1}, RecordOf(PictureType::Gr9), 8), QRect(-32, -8, 33, 9));
}

} // namespace
} // namespace qw
