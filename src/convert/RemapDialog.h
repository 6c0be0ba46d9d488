#pragma once

#include "convert/RemapConversion.h"

#include <QDialog>
#include <QImage>
#include <QTimer>

#include <array>

class QButtonGroup;
class QLabel;

namespace qw {

class AdjustmentGroup;
class SwatchBox;

// Remap Colors: the user picks the Atari picture type for a PC picture,
// assigns source colours to the type's registers, chooses a dithering and
// adjusts brightness, contrast and saturation, and sees the conversion at
// once. After OK, result() is the conversion the preview shows.
class RemapDialog : public QDialog {
    Q_OBJECT

public:
    explicit RemapDialog(QWidget* parent = nullptr);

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

    void done(int result) override;

private:
    static constexpr int PictureWidth = RemapPictureWidth;
    static constexpr int PictureHeight = RemapPictureHeight;
    static constexpr int FirstStrip = 0;
    static constexpr int SecondStrip = 1;

    RegisterIndexes& stripIndexes(int strip);

    // A new type or dither choice: the type's resets, then the conversion.
    void FileTypeChange();
    void Convert();
    void AdjustSource();
    void AdjustmentChanged();
    void StripClick(int strip, int cell);
    void GridClick(QPoint cell);
    void StripHover(int strip, int cell);
    void GridHover(QPoint cell);

    void DrawGrid();
    void DrawStrips();

    QLabel* sourceLabel_;
    QLabel* previewLabel_;
    SwatchBox* grid_;
    std::array<SwatchBox*, 2> strips_{};
    QButtonGroup* fileTypes_;
    QButtonGroup* dithers_;
    AdjustmentGroup* brightness_;
    AdjustmentGroup* contrast_;
    AdjustmentGroup* saturation_;
    QTimer refreshTimer_;

    AtariColors palette_{};
    QImage sourcePart_; // the top left part the conversion can read
    QImage adjustedImage_;
    ColorPicture adjusted_;
    ColorList colors_;
    RemapChoice choice_;
    RemapOutput output_;
    int activeStrip_ = FirstStrip;
    std::array<int, 2> selectedCell_{}; // SelCell0, SelCell1
    QPoint gridCell_;
};

} // namespace qw
