#include "ui/palette/ColorDialog.h"

#include "ui/ClickableImage.h"
#include "ui/palette/ColorValueGroup.h"
#include "palette/PaletteImages.h"
#include "ui/palette/PaletteWidgets.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QWidget>

namespace qw {

ColorDialog::ColorDialog(const AtariColors& palette, std::uint8_t chosen, QWidget* parent)
    : QDialog(parent), palette_(palette), chosen_(chosen)
{
    setWindowTitle("Color");
    // The frame is a child of the grid's holder, so that it can stand one
    // pixel outside the grid's edge cells.
    auto* holder = new QWidget(this);
    grid_ = new ClickableImage(holder, {PaletteCellSize, PaletteCellSize});
    grid_->setObjectName("Colors");
    grid_->move(1, 1);
    grid_->setImage(DrawAtariColorGrid(palette, holder->palette().color(QPalette::Window)));
    holder->setFixedSize(grid_->size() + QSize(2, 2));
    grid_->CellClicked = [this](QPoint cell) { chooseCell(cell.x(), cell.y()); };
    frame_ = new CellSelectionFrame(holder);

    values_ = new ColorValueGroup(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(holder, 0, 0, 2, 1);
    layout->addWidget(values_, 0, 1, Qt::AlignTop);
    layout->addWidget(buttons, 1, 1, Qt::AlignBottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ColorDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    chooseCell(chosen_ % 16 / 2, chosen_ / 16);
}

void ColorDialog::chooseCell(int column, int row)
{
    if (column < 0 || column > 7 || row < 0 || row > 15)
        return;
    chosen_ = static_cast<std::uint8_t>(16 * row + 2 * column);
    frame_->frameCell(grid_->pos(), column, row);
    values_->showValue(palette_, chosen_);
    if (ColorClicked)
        ColorClicked(chosen_);
}

} // namespace qw
