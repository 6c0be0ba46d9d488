#pragma once

#include <QAbstractScrollArea>

namespace qw {

class DocumentWindow;

// Shows a document's picture at its zoom: only the visible part is scaled and
// drawn, so even 3200 % costs no more than the window's own size. Around a
// picture smaller than the window lies a hatched background.
class PictureView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PictureView(DocumentWindow& document);

    // Sizes the picture area for the current zoom, keeping the picture
    // column and row at the top-left corner; resize also fits the window to
    // the picture when it fits into the main window.
    void ImageCenter(bool resize);

    // The picture area in viewport coordinates: negative while scrolled,
    // centred when the picture is smaller than the viewport.
    QRect imageRect() const;

    void hideMarker();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize pictureSize() const;
    void updateScrollRanges();

    DocumentWindow& document_;
};

} // namespace qw
