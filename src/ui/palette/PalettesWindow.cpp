#include "ui/palette/PalettesWindow.h"

#include "ui/EditorContext.h"
#include "ui/ToolWindowFlags.h"
#include "core/PixelModel.h"
#include "formats/PictureKinds.h"
#include "palette/PaletteImages.h"
#include "ui/ClickableImage.h"
#include "ui/palette/PaletteWidgets.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QPainter>
#include <QToolTip>

namespace qw {

namespace {

constexpr int Edge = 4;           // space around the grid and the layer boxes
constexpr int LayerBoxesHeight = 68;
constexpr int SmallBoxSize = 36;

constexpr std::uint8_t LayerOf(PalettesWindow::LayerBox box)
{
    switch (box) {
    case PalettesWindow::LayerBox::First: return 0;
    case PalettesWindow::LayerBox::Second: return 1;
    case PalettesWindow::LayerBox::Both: break;
    }
    return 2;
}

constexpr PalettesWindow::LayerBox BoxOf(std::uint8_t layer)
{
    switch (layer) {
    case 0: return PalettesWindow::LayerBox::First;
    case 1: return PalettesWindow::LayerBox::Second;
    default: return PalettesWindow::LayerBox::Both;
    }
}

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

} // namespace

PalettesWindow::PalettesWindow(EditorContext& editor, QWidget* parent) : QWidget(parent), editor_(editor)
{
    MakeToolWindow(*this);
    setWindowTitle("Palettes");
    setObjectName("Palettes");

    bevel_ = new QFrame(this);
    bevel_->setFrameStyle(QFrame::Panel | QFrame::Raised);

    grid_ = new ClickableImage(this, {PaletteCellSize, PaletteCellSize});
    grid_->setObjectName("Grid");
    grid_->CellClicked = [this](QPoint cell) { chooseCell(cell.x(), cell.y()); };
    grid_->CellEntered = [this](QPoint cell) { showCellHint(cell); };
    grid_->CellDoubleClicked = [this](QPoint) {
        if (QAction* editPalette = editor_.action("EditPalette"); editPalette->isEnabled())
            editPalette->trigger();
    };

    const char* names[3] = {"Both Layers Color", "First Layer Color", "Second Layer Color"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new ClickableImage(this);
        box->setObjectName(QString(names[i]).remove(' '));
        box->setToolTip(names[i]);
        box->setCursor(Qt::PointingHandCursor);
        box->CellClicked = [this, i](QPoint) { chooseLayer(static_cast<LayerBox>(i)); };
        boxes_[i] = box;
    }
    selectionFrame_ = new CellSelectionFrame(this);
    selectionFrame_->setObjectName("SelectionFrame");
    connect(editor.action("ViewPalettes"), &QAction::triggered, this, &QWidget::setVisible);
}

void PalettesWindow::refresh()
{
    const AppState& core = editor_.editor().Core;
    if (!core.hasActiveDocument())
        return;
    const DocumentRecord& doc = core.active();
    const QSize size = PaletteGridSize(KindOf(doc.Type));

    // A picture whose registers differ by line shows one line's in the grid.
    const int line = editor_.editor().GridLine;
    setWindowTitle(line < 0 ? QString("Palettes") : QString("Palettes: line %1").arg(line));
    grid_->move(Edge, Edge);
    grid_->setImage(DrawPaletteGrid(core.Grid, size, palette().color(QPalette::Button)));
    QWidget* both = boxes_[int(LayerBox::Both)];
    both->setFixedSize(size.width() - 1, LayerBoxesHeight);
    both->move(Edge, Edge + size.height() + 10);
    boxes_[int(LayerBox::First)]->move(both->pos());
    boxes_[int(LayerBox::Second)]->move(both->geometry().bottomRight() - QPoint(SmallBoxSize - 1, SmallBoxSize - 1));
    boxes_[int(LayerBox::First)]->setVisible(doc.Interlaced);
    boxes_[int(LayerBox::Second)]->setVisible(doc.Interlaced);
    const QSize client(size.width() + 2 * Edge, size.height() + 86);
    bevel_->setGeometry(0, 0, client.width(), client.height() - 2);
    setFixedSize(client);

    hintCell_ = {-1, -1};
    chooseCell(doc.SelColumn, doc.SelRow);
}

void PalettesWindow::chooseCell(int column, int row)
{
    AppState& core = editor_.editor().Core;
    if (!core.hasActiveDocument())
        return;
    DocumentRecord& doc = core.active();
    const bool onGrid = column >= 0 && column < 16 && row >= 0 && row < 16;
    if (onGrid && core.Grid.CellAllowed[row * 16 + column]) {
        doc.SelColumn = column;
        doc.SelRow = row;
        if (KindOf(doc.Type).PairedCells) {
            // The HIP grid lists colour pairs, not register numbers.
            const std::uint8_t value = HIPPixel(column * 16 + row);
            doc.Color1 = doc.Colors1[value >> 4];
            doc.Color2 = doc.Colors2[value & 15];
        } else {
            doc.Color1 = doc.Colors1[column];
            doc.Color2 = doc.Colors2[row];
        }
    }
    showSelectedColors();
    editor_.focusActiveDocument();
}

void PalettesWindow::showSelectedColors()
{
    const AppState& core = editor_.editor().Core;
    if (!core.hasActiveDocument())
        return;
    const DocumentRecord& doc = core.active();
    selectionFrame_->frameCell(grid_->pos(), doc.SelColumn, doc.SelRow);
    chooseLayer(BoxOf(doc.Layer));
}

void PalettesWindow::chooseLayer(LayerBox box)
{
    AppState& core = editor_.editor().Core;
    if (!core.hasActiveDocument())
        return;
    drawLayerBoxes(box);
    editor_.showLayerChoice(int(box));
    core.active().Layer = LayerOf(box);
    editor_.focusActiveDocument();
}

void PalettesWindow::drawLayerBoxes(LayerBox checked)
{
    const AppState& core = editor_.editor().Core;
    const DocumentRecord& doc = core.active();
    const auto& colors = core.ThePalette.AtariPalette;
    const Color fills[3] = {
        Interlace(KindOf(doc.Type).Blend, colors, doc.Color1, doc.Color2),
        colors[doc.Color1],
        colors[doc.Interlaced ? doc.Color2 : doc.Color1],
    };
    const QPoint checkPoints[3] = {{4, 53}, {4, 4}, {21, 21}};
    const QColor buttonFace = palette().color(QPalette::Button);
    for (int i = 0; i < 3; ++i) {
        // Only a picture with two layers has a layer to choose.
        const bool ticked = doc.Interlaced && i == int(checked);
        const QSize size = i == int(LayerBox::Both) ? boxes_[i]->size() : QSize(SmallBoxSize, SmallBoxSize);
        boxes_[i]->setImage(DrawLayerBox(size, ToQColor(fills[i]), ticked ? std::optional(checkPoints[i]) : std::nullopt,
                                         buttonFace));
    }
}

void PalettesWindow::showCellHint(QPoint cell)
{
    if (cell == hintCell_)
        return;
    hintCell_ = cell;
    const Color color = editor_.editor().Core.Grid.CellColors[cell.y() * 16 + cell.x()];
    QToolTip::hideText();
    grid_->setToolTip(QString("RGB (%1, %2, %3)").arg(RedOf(color)).arg(GreenOf(color)).arg(BlueOf(color)));
}

void PalettesWindow::closeEvent(QCloseEvent* event)
{
    editor_.action("ViewPalettes")->setChecked(false);
    QWidget::closeEvent(event);
}

} // namespace qw
