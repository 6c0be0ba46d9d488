#include "support/BuiltInPalette.h"
#include "support/GuiTest.h"
#include "ui/convert/RemapDialogItems.h"

#include "convert/RegisterSearch.h"
#include "ui/convert/RemapDialog.h"
#include "ui/convert/RemapTypeNames.h"
#include "ui/convert/TypeComparisonView.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace qw::test {
namespace {

// 64 x 48 pixels: a band of hues over a band of greys, both in steps finer
// than any type's registers, so that the types come out differently close.
QImage HuesOverGreys()
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixelColor(x, y,
                                y < 24 ? QColor::fromHsv(x * 359 / 63, 200, 120 + 4 * y) : QColor(4 * x, 4 * x, 4 * x));
    return image;
}

// The dialog with the source cropped: the conversions read its 64 x 48
// pixels alone, which keeps the comparisons quick.
struct ComparisonFixture {
    std::unique_ptr<RemapDialog> dialog;

    ComparisonFixture()
    {
        TestApplication();
        dialog = std::make_unique<RemapDialog>();
        dialog->begin(HuesOverGreys(), BuiltIn());
        dialog->show();
        choose("Crop");
        dialog->finishColorSearch();
    }

    TypeComparisonView& view() const { return dialog->typeComparison(); }
    QToolButton* preview(RemapTarget type) const
    {
        return view().findChild<QToolButton*>(RemapTypeNames[static_cast<int>(type)]);
    }
    QRadioButton* item(const QString& text) const { return DialogItem(*dialog, text); }
    void choose(const QString& text) const { ChooseDialogItem(*dialog, text); }
    void clickCompare() const { QTest::mouseClick(dialog->findChild<QPushButton*>("CompareTypes"), Qt::LeftButton); }
};

std::string Text(const QToolButton* preview) { return preview->text().toStdString(); }

TEST(TypeComparisonView, ShowsEveryTypeWithItsMeasureAndMarksTheClosest)
{
    ComparisonFixture f;
    const QSize dialogSize = f.dialog->size();
    f.clickCompare();
    ASSERT_TRUE(f.view().isVisible());
    EXPECT_TRUE(f.view().isComparing());
    // The results reach the window through its event loop: none has yet.
    for (int i = 0; i < RemapTargetCount; ++i) {
        const QToolButton* preview = f.preview(static_cast<RemapTarget>(i));
        EXPECT_EQ(Text(preview), std::string(RemapTypeNames[i]) + "\n\u2026");
        EXPECT_FALSE(preview->isEnabled());
    }

    f.view().finish();
    EXPECT_FALSE(f.view().isComparing());
    ASSERT_EQ(f.view().trials().size(), static_cast<std::size_t>(RemapTargetCount));
    const QRegularExpression measured(QStringLiteral("^(.+)\n\u0394E (\\d+\\.\\d)( \u2013 closest)?$"));
    double closestShown = -1;
    double leastShown = 1e9;
    for (const TypeTrial& trial : f.view().trials()) {
        const QToolButton* preview = f.preview(trial.Type);
        SCOPED_TRACE(Text(preview));
        const QRegularExpressionMatch match = measured.match(preview->text());
        ASSERT_TRUE(match.hasMatch());
        EXPECT_EQ(match.captured(1), RemapTypeNames[static_cast<int>(trial.Type)]);
        EXPECT_TRUE(preview->isEnabled());
        EXPECT_TRUE(preview->toolTip().contains(QString::number(trial.PixelDifference, 'f', 1) + " pixel by pixel"));
        const double shown = match.captured(2).toDouble();
        leastShown = std::min(leastShown, shown);
        if (!match.captured(3).isEmpty()) {
            EXPECT_LT(closestShown, 0) << "two marked closest";
            closestShown = shown;
            for (const TypeTrial& other : f.view().trials())
                EXPECT_FALSE(LooksCloser(other, trial)) << RemapTypeNames[static_cast<int>(other.Type)];
        }
    }
    EXPECT_EQ(closestShown, leastShown);
    // The comparison has a window of its own: the dialog keeps its size.
    EXPECT_EQ(f.dialog->size(), dialogSize);
}

TEST(TypeComparisonView, ClickingAPreviewChoosesItsTypeInTheDialog)
{
    ComparisonFixture f;
    f.clickCompare();
    f.view().finish();
    for (RemapTarget type : {RemapTarget::Raw, RemapTarget::Hip, RemapTarget::Rip, RemapTarget::Mic}) {
        const char* name = RemapTypeNames[static_cast<int>(type)];
        SCOPED_TRACE(name);
        QTest::mouseClick(f.preview(type), Qt::LeftButton);
        EXPECT_TRUE(f.item(name)->isChecked());
        EXPECT_EQ(f.dialog->result().Target, type);
        EXPECT_EQ(f.dialog->result().Preview.height, RemapOutputHeight(type));
        // As after a choice in the dialog, the registers are chosen again.
        EXPECT_EQ(f.dialog->isChoosingColors(), !ChoosableRegisters(type).empty());
        f.dialog->finishColorSearch();
        // The type is no setting the comparison depends on.
        EXPECT_TRUE(f.view().isVisible());
        EXPECT_FALSE(f.view().isComparing());
    }
}

TEST(TypeComparisonView, AChangedSettingComparesAgainWithIt)
{
    ComparisonFixture f;
    f.clickCompare();
    // A change while the first comparison runs: only the second one shows.
    f.choose("Floyd Steinberg");
    f.view().finish();
    ASSERT_EQ(f.view().trials().size(), static_cast<std::size_t>(RemapTargetCount));
    const int floyd = static_cast<int>(std::find(DitherItemNames.begin(), DitherItemNames.end(),
                                                 std::string_view("Floyd Steinberg")) -
                                       DitherItemNames.begin());
    for (const TypeTrial& trial : f.view().trials())
        EXPECT_EQ(trial.DitherItem, floyd);

    const auto micPicture = [&f] {
        for (const TypeTrial& trial : f.view().trials())
            if (trial.Type == RemapTarget::Mic)
                return trial.Shown.pixels;
        ADD_FAILURE() << "no MIC trial";
        return std::vector<Color>{};
    };
    const std::vector<Color> unadjusted = micPicture();
    f.dialog->findChild<QSpinBox*>("BrightnessEdit")->setValue(100);
    EXPECT_TRUE(f.view().isComparing());
    EXPECT_FALSE(f.preview(RemapTarget::Mic)->isEnabled());
    f.view().finish();
    EXPECT_NE(micPicture(), unadjusted);
}

TEST(TypeComparisonView, ClosingTheDialogLeavesTheComparisonUnseen)
{
    ComparisonFixture f;
    f.clickCompare();
    f.dialog->reject();
    EXPECT_FALSE(f.view().isVisible());
    f.view().finish();
    Settle();
    EXPECT_TRUE(f.view().trials().empty());
    EXPECT_FALSE(f.preview(RemapTarget::Mic)->isEnabled());

    // The next showing compares afresh; a dialog that goes while its
    // comparison runs waits for it.
    f.dialog->begin(HuesOverGreys(), BuiltIn());
    f.dialog->show();
    f.clickCompare();
    EXPECT_TRUE(f.view().isComparing());
    f.dialog->accept();
    f.dialog.reset();
}

} // namespace
} // namespace qw::test
