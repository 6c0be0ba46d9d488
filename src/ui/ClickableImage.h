#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

namespace qw {

// Shows an image, the widget taking its size, and reports the cells of it
// that are clicked or that the pointer comes onto. Cells are counted from the
// top left corner; only whole cells count, so a last row or column of pixels
// too narrow for a cell belongs to none. Without a cell size the whole image
// is one cell.
class ClickableImage : public QWidget {
    Q_OBJECT

public:
    std::function<void(QPoint)> CellClicked; // on the left button's release
    std::function<void(QPoint)> CellDoubleClicked;
    // The pointer came onto a cell from another one, from outside, or while a
    // new image was put in, which may show something else in the same cell.
    std::function<void(QPoint)> CellEntered;

    explicit ClickableImage(QWidget* parent, QSize cellSize = {});

    void setImage(QImage image);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::optional<QPoint> cellAt(QPointF position) const;

    QImage image_;
    QSize cellSize_;
    std::optional<QPoint> hoveredCell_;
};

} // namespace qw
