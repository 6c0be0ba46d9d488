#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <optional>

namespace qw {

class DocumentHost;

// The whole active picture at 100 %, with a frame around the part the
// document window shows; a click or drag scrolls the document window there.
// It paints a copy taken at refresh, so its own paint costs one blit.
class PreviewWindow : public QWidget {
    Q_OBJECT

public:
    PreviewWindow(DocumentHost& host, QWidget* parent);

    // Takes a fresh copy of the active picture, as the chosen display shows
    // it, and sizes the window to it.
    void refresh();

    // Places the frame around the part the active document window shows;
    // hidden while the whole picture is visible.
    void SetActiveAreaMarker();

    // The frame in window pixels, or nothing while it is hidden.
    std::optional<QRect> activeAreaMarker() const { return marker_; }
    const QImage& activeArea() const { return activeArea_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void rememberPointer(QPoint position);
    void scrollDocumentToPointer();
    void updateMarkerArea();

    DocumentHost& host_;
    QImage activeArea_;
    std::optional<QRect> marker_;
    QPoint pointer_;       // last pointer position over the picture
    bool dragging_ = false; // the left button is held over the picture
};

} // namespace qw
