#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace qw {

// The pieces the palette windows are built from.

// A picture that reports clicks, double-clicks and pointer moves, at
// positions within the picture.
class PaletteImageBox : public QWidget {
public:
    std::function<void(QPoint)> Clicked;
    std::function<void(QPoint)> Moved;
    std::function<void(QPoint)> DoubleClicked;

    using QWidget::QWidget;

    void setImage(QImage image);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

// The 18 x 18 outline that marks the chosen cell. It inverts what lies under
// it, so that it shows on every cell colour.
class CellSelectionFrame : public QWidget {
public:
    explicit CellSelectionFrame(QWidget* parent);

    // Frames the 17-pixel cell at column, row of a grid placed at gridOrigin.
    void frameCell(QPoint gridOrigin, int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qw
