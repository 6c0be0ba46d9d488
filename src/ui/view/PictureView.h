#pragma once

#include <QAbstractScrollArea>

class QMdiSubWindow;

namespace qw {

class DocumentWindow;

// Shows a document's picture at its zoom: only the visible part is scaled and
// drawn, so even 3200 % costs no more than the window's own size. Around a
// picture smaller than the window lies a hatched background. The pixel grid,
// the Marker (the drawing tools' pixel cursor) and what the current tool
// draws over the picture (selection frame, floating paste) follow in the
// same paint.
class PictureView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PictureView(DocumentWindow& document);

    // Sizes the picture area for the current zoom, keeping the picture
    // column and row that stood at the top-left corner at the previous zoom;
    // resize also fits the window to the picture when it fits into the main
    // window.
    void centrePicture(bool resize);

    // After the document's zoom changed: recentre, show the grid and the
    // pixel cursor as the new factor allows, and move the Preview's frame.
    void zoomChanged();

    // The picture area in viewport coordinates: negative while scrolled,
    // centred when the picture is smaller than the viewport.
    QRect imageRect() const;

    QPoint scrollPosition() const;
    void setScrollPosition(QPoint position); // clamped to the scroll ranges

    // The grid shows from zoom 8 on while the Grid command is checked.
    bool gridShown() const;
    // Repaints so that the grid follows the zoom and the Grid command.
    void ShowGrid();

    // The pixel cursor, in image coordinates (relative to the picture's top-left
    // corner, so that it scrolls with the picture). Hidden it has size 0.
    void setMarker(const QRect& rect);
    void hideMarker();
    bool markerVisible() const { return markerVisible_; }
    QRect markerRect() const { return marker_; }

    // The pointer moved to an image position: shows its picture column and
    // row in the status bar and, at zoom 8 and more with a drawing tool,
    // frames the Atari pixel under it.
    void followPointer(QPoint image);
    // The picture column and row of the pointer's last move.
    QPoint pointerPosition() const { return pointer_; }

    // A drag past the visible part scrolls one zoom step per move, and the
    // pointer goes back by as much, so it stays on the same picture spot.
    void scrollWhileDragging(QPoint pointer);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSize pictureSize() const;
    QMdiSubWindow* subWindow() const;
    void centre(bool resize, int scrollZoom);
    bool fitsIntoMainWindow() const;
    void updateScrollRanges();
    void showPixelCursor();
    void followPreview();
    void subWindowStateChanged(Qt::WindowStates before, Qt::WindowStates now);

    DocumentWindow& document_;
    QRect marker_;
    bool markerVisible_ = false;
    QPoint pointer_; // picture column and row of the last pointer position
    bool followsSubWindow_ = false;
};

} // namespace qw
