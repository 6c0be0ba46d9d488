#pragma once

#include "convert/RemapConversion.h"

#include <QDialog>
#include <QImage>
#include <QTimer>

#include <array>
#include <memory>

class QButtonGroup;
class QLabel;
class QPushButton;
class QThread;

namespace qw {

class AdjustmentGroup;
class ClickableImage;
class TypeComparisonView;
struct TypeComparisonRequest;

// Remap Colors: the user picks the Atari picture type for a PC picture,
// assigns source colours to the type's registers, chooses a dithering and
// adjusts brightness, contrast and saturation, and sees the conversion at
// once. After OK, result() is the conversion of the settings as they are,
// even when the last adjustment has not reached the preview yet.
//
// Each showing starts as the command line's convert does: the source fitted
// to the picture and the registers chosen automatically ("Best Colors").
// While they stay automatic, a new type, dither, fit or adjustment chooses
// them again; assigning a colour by hand or "First Colors" ends that. The
// type, dither, fit and adjustments carry over from one showing to the next.
//
// "Compare types" opens a window beside it that converts the source to every
// type with the settings as they are, and compares again when they change.
class RemapDialog : public QDialog {
    Q_OBJECT

public:
    explicit RemapDialog(QWidget* parent = nullptr);
    ~RemapDialog() override;

    // Prepares a showing for this source (any format, any size) with the
    // palette in use, up to and including the first conversion.
    void begin(const QImage& source, const AtariColors& palette);
    // begin, then the modal showing; returns Accepted or Rejected.
    int run(const QImage& source, const AtariColors& palette);

    const RemapOutput& result() const { return output_; }

    // The adjusted source as the left picture shows it (at most 320 x 238).
    const QImage& adjustedSource() const { return adjustedImage_; }
    // Runs the postponed conversion after an adjustment; reachable so that
    // tests can fire it without waiting.
    QTimer& refreshTimer() { return refreshTimer_; }
    // Whether "Best Colors" is still looking for the registers.
    bool isChoosingColors() const { return search_ != nullptr && searchEnd_ != SearchEnd::Discard; }
    // Waits for the register search under way and takes its answer, as OK
    // does: the picture handed over is the one the search was started for.
    void finishColorSearch();
    // The "Compare types" window; finish() there waits for its conversions.
    TypeComparisonView& typeComparison() { return *comparison_; }

    void done(int result) override;

private:
    static constexpr int PictureWidth = RemapPictureWidth;
    static constexpr int PictureHeight = RemapPictureHeight;
    static constexpr int FirstStrip = 0;
    static constexpr int SecondStrip = 1;

    RegisterIndexes& stripIndexes(int strip);

    // A new type or dither choice: the type's resets, then the conversion.
    void refreshPreview();
    void Convert();
    void fitChosen();
    void RefitSource();
    void AdjustSource();
    // "Best Colors": the search runs on a thread of its own, so that the
    // dialog keeps answering; its registers fill the strips when it ends.
    // One search runs at a time: a change meanwhile decides what becomes of
    // its answer (SearchEnd).
    void chooseBestColors();
    void RequestColorSearch();
    void StartColorSearch();
    void DropColorSearch();
    void ColorSearchEnded();
    // "First Colors": the registers take the source's first colours again.
    void restoreFirstColors();
    // "Compare types": the window shows the conversions of the settings as
    // they are; while it is open, a change of them starts them again.
    void compareTypes();
    void PlaceComparison();
    void CompareAgain();
    TypeComparisonRequest ComparisonRequest() const;
    void UpdateRegisterButtons();
    void adjustmentsChanged();
    void chooseStripCell(int strip, int cell);
    void gridCellClicked(QPoint cell);
    // The hint of a strip becomes the description of a cell's colour.
    void DescribeStripCell(int strip, int cell);
    void describeGridCell(QPoint cell);

    void DrawGrid();
    void DrawStrips();

    QLabel* sourceLabel_;
    QLabel* previewLabel_;
    ClickableImage* grid_;
    std::array<ClickableImage*, 2> strips_{};
    QButtonGroup* fileTypes_;
    QButtonGroup* fits_;
    QButtonGroup* dithers_;
    QPushButton* bestColors_;
    QPushButton* firstColors_;
    AdjustmentGroup* brightness_;
    AdjustmentGroup* contrast_;
    AdjustmentGroup* saturation_;
    TypeComparisonView* comparison_;
    QTimer refreshTimer_;

    AtariColors palette_{};
    QImage source_;
    SourceFit fit_ = SourceFit::Fit;
    QImage sourcePart_; // the part the conversion reads, fitted for the type
    QRect covered_;     // the part of it the source covers
    QImage adjustedImage_;
    ColorPicture adjusted_;
    ColorList colors_;
    RemapChoice choice_;
    RemapOutput output_;
    int activeStrip_ = FirstStrip;
    std::array<int, 2> selectedCell_{}; // SelCell0, SelCell1
    QPoint gridCell_;
    bool automaticColors_ = true;
    enum class SearchEnd { Apply, Discard, Restart };
    QThread* search_ = nullptr;
    std::shared_ptr<RegisterValues> searchAnswer_;
    SearchEnd searchEnd_ = SearchEnd::Apply;
};

} // namespace qw
