#include "support/GuiTest.h"

#include "ui/ClickableImage.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qw::test {
namespace {

// Three cells of 17 x 17 across and two down, with one pixel to spare each way.
QImage ThreeByTwoCells() { return QImage(3 * 17 + 1, 2 * 17 + 1, QImage::Format_RGB32); }

void Send(QWidget& widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The cell a click at `at` reports, if any.
std::optional<QPoint> ClickedCell(ClickableImage& image, QPoint at)
{
    std::optional<QPoint> clicked;
    image.CellClicked = [&](QPoint cell) { clicked = cell; };
    Send(image, QEvent::MouseButtonRelease, at);
    return clicked;
}

TEST(ClickableImage, ClicksReportWholeCellsOnly)
{
    TestApplication();
    ClickableImage image(nullptr, {17, 17});
    image.setImage(ThreeByTwoCells());
    EXPECT_EQ(image.size(), QSize(52, 35));
    EXPECT_EQ(ClickedCell(image, {0, 0}), QPoint(0, 0));
    EXPECT_EQ(ClickedCell(image, {50, 33}), QPoint(2, 1));
    EXPECT_EQ(ClickedCell(image, {51, 8}), std::nullopt) << "the spare column is no cell";
    EXPECT_EQ(ClickedCell(image, {8, 34}), std::nullopt) << "the spare row is no cell";
    EXPECT_EQ(ClickedCell(image, {-1, 8}), std::nullopt);

    std::optional<QPoint> doubleClicked;
    image.CellDoubleClicked = [&](QPoint cell) { doubleClicked = cell; };
    Send(image, QEvent::MouseButtonDblClick, {20, 20});
    EXPECT_EQ(doubleClicked, QPoint(1, 1));
}

TEST(ClickableImage, WithoutACellSizeTheWholeImageIsOneCell)
{
    TestApplication();
    ClickableImage image(nullptr);
    image.setImage(ThreeByTwoCells());
    EXPECT_EQ(ClickedCell(image, {0, 0}), QPoint(0, 0));
    EXPECT_EQ(ClickedCell(image, {51, 34}), QPoint(0, 0));
    EXPECT_EQ(ClickedCell(image, {52, 34}), std::nullopt);
}

// A cell is reported when the pointer comes onto it, and again once the
// pointer has left or a new image may show something else there.
TEST(ClickableImage, EnteringACellIsReportedOncePerVisit)
{
    TestApplication();
    ClickableImage image(nullptr, {17, 17});
    image.setImage(ThreeByTwoCells());
    std::vector<QPoint> entered;
    image.CellEntered = [&](QPoint cell) { entered.push_back(cell); };

    Send(image, QEvent::MouseMove, {2, 2});
    Send(image, QEvent::MouseMove, {15, 15});
    Send(image, QEvent::MouseMove, {18, 2});
    Send(image, QEvent::MouseMove, {51, 2}); // the spare column
    Send(image, QEvent::MouseMove, {18, 2});
    EXPECT_EQ(entered, (std::vector<QPoint>{{0, 0}, {1, 0}, {1, 0}}));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&image, &leave);
    Send(image, QEvent::MouseMove, {18, 2});
    image.setImage(ThreeByTwoCells());
    Send(image, QEvent::MouseMove, {18, 2});
    EXPECT_EQ(entered.size(), 5u);
}

} // namespace
} // namespace qw::test
