#include "ui/palette/EditPaletteDialog.h"

#include "formats/PictureKinds.h"
#include "ui/ClickableImage.h"
#include "ui/palette/ColorDialog.h"
#include "ui/palette/ColorValueGroup.h"
#include "palette/PaletteImages.h"
#include "ui/palette/PaletteWidgets.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPainter>

#include <algorithm>
#include <span>

namespace qw {
namespace {

constexpr int Gap = 6; // between the strips and the grid

// The grid of cells with a black line around it.
QImage FramedGrid(const QImage& grid)
{
    QImage framed(grid.size() + QSize(2, 2), QImage::Format_RGB32);
    framed.fill(Qt::black);
    QPainter(&framed).drawImage(1, 1, grid);
    return framed;
}

} // namespace

EditPaletteDialog::EditPaletteDialog(const DocumentRecord& doc, const AtariColors& palette, const ColorGrid& grid,
                                     QWidget* parent)
    : QDialog(parent), doc_(doc), palette_(palette), grid_(grid), strips_(RegisterStripsOf(doc))
{
    setWindowTitle("Edit Palette...");
    auto* holder = new QWidget(this);
    const int left = 1 + (strips_.Second > 0 ? PaletteCellSize + Gap : 0);
    const int top = 1 + PaletteCellSize + Gap;

    const QSize cellSize(PaletteCellSize, PaletteCellSize);
    firstStrip_ = new ClickableImage(holder, cellSize);
    firstStrip_->setObjectName("FirstStrip");
    firstStrip_->move(left, 1);
    firstStrip_->CellClicked = [this](QPoint cell) { selectFirstRegister(cell.x()); };
    firstStrip_->CellDoubleClicked = [this](QPoint cell) { EditRegister(static_cast<std::uint8_t>(cell.x())); };
    if (strips_.Second > 0) {
        secondStrip_ = new ClickableImage(holder, cellSize);
        secondStrip_->setObjectName("SecondStrip");
        secondStrip_->move(1, top);
        secondStrip_->CellClicked = [this](QPoint cell) { selectSecondRegister(cell.y()); };
        secondStrip_->CellDoubleClicked = [this](QPoint cell) {
            EditRegister(static_cast<std::uint8_t>(SecondTableSlot + cell.y()));
        };
    }
    if (strips_.ShowsGrid) {
        cells_ = new ClickableImage(holder);
        cells_->setObjectName("Cells");
        cells_->move(left, top);
    }
    frame_ = new CellSelectionFrame(holder);
    redraw();
    QSize used(firstStrip_->geometry().right() + 2, firstStrip_->geometry().bottom() + 2);
    for (const QWidget* part : {static_cast<QWidget*>(secondStrip_), static_cast<QWidget*>(cells_)})
        if (part != nullptr)
            used = used.expandedTo(QSize(part->geometry().right() + 2, part->geometry().bottom() + 2));
    holder->setFixedSize(used);

    values_ = new ColorValueGroup(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(holder, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(values_, 0, 1, Qt::AlignTop);
    layout->addWidget(buttons, 1, 1, Qt::AlignBottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    selectSlot(static_cast<std::uint8_t>(strips_.FirstChoosable));
}

void EditPaletteDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    redraw();
    selectSlot(selected_);
}

void EditPaletteDialog::selectFirstRegister(int n)
{
    if (n >= 0 && n < strips_.First)
        selectSlot(static_cast<std::uint8_t>(std::max(n, strips_.FirstChoosable)));
}

void EditPaletteDialog::selectSecondRegister(int n)
{
    if (n >= 0 && offers(static_cast<std::uint8_t>(SecondTableSlot + n)))
        selectSlot(static_cast<std::uint8_t>(SecondTableSlot + n));
}

bool EditPaletteDialog::offers(std::uint8_t slot) const
{
    if (slot >= SecondTableSlot)
        return slot - SecondTableSlot < strips_.Second;
    return slot >= strips_.FirstChoosable && slot < strips_.First;
}

void EditPaletteDialog::EditRegister(std::uint8_t slot)
{
    if (!offers(slot))
        return;
    selectSlot(slot);
    if (!MayChangeRegister(slot))
        return;
    const std::uint8_t before = RegisterAt(doc_, slot);
    ColorDialog chooser(palette_, EvenLuminance(before), this);
    chooser.ColorClicked = [&](std::uint8_t value) {
        RegisterChosen(slot, value);
        redraw();
    };
    if (chooser.exec() == QDialog::Accepted)
        RegisterChosen(slot, chooser.ChosenColor());
    else
        RegisterRestored(slot, EvenLuminance(before));
    redraw();
    selectSlot(slot);
}

void EditPaletteDialog::selectSlot(std::uint8_t slot)
{
    selected_ = slot;
    if (slot >= SecondTableSlot)
        frame_->frameCell(secondStrip_->pos(), 0, slot - SecondTableSlot);
    else
        frame_->frameCell(firstStrip_->pos(), slot, 0);
    values_->showValue(palette_, EvenLuminance(RegisterAt(doc_, slot)));
}

void EditPaletteDialog::redraw()
{
    const QColor background = palette().color(QPalette::Window);
    firstStrip_->setImage(DrawRegisterStrip(
        palette_, std::span(doc_.Colors1).first(static_cast<std::size_t>(strips_.First)), Qt::Horizontal, background));
    if (secondStrip_ != nullptr)
        secondStrip_->setImage(DrawRegisterStrip(palette_,
                                                 std::span(doc_.Colors2).first(static_cast<std::size_t>(strips_.Second)),
                                                 Qt::Vertical, background));
    if (cells_ != nullptr)
        cells_->setImage(FramedGrid(DrawPaletteGrid(grid_, PaletteGridSize(KindOf(doc_.Type)), background)));
}

} // namespace qw
