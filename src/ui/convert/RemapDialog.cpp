#include "ui/convert/RemapDialog.h"

#include "convert/ColorAdjust.h"
#include "convert/RegisterSearch.h"
#include "ui/ClickableImage.h"
#include "ui/convert/RemapDialogAdjustments.h"
#include "ui/convert/RemapDialogSwatches.h"
#include "ui/convert/RemapTypeNames.h"
#include "ui/convert/TypeComparisonView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace qw {
namespace {

constexpr int RefreshDelayMs = 1000;

QString UniqueColorsHint(int count)
{
    return QString("The number of unique colors used in this image is %1.").arg(count);
}

// The types whose pictures show every colour from fixed slots have no
// registers to choose, so the first strip is of no use to them.
bool ShowsFirstStrip(RemapTarget type) { return type != RemapTarget::Hip && type != RemapTarget::Pzm; }
bool ShowsSecondStrip(RemapTarget type) { return type == RemapTarget::Raw; }

int DrawnFirstStripCells(RemapTarget type)
{
    return type == RemapTarget::G10 || type == RemapTarget::Rip ? 9 : 4;
}
constexpr int DrawnSecondStripCells = 4;

QLabel* MakePictureLabel(const char* name, QSize size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A group of radio items numbered from 0 in the order given.
template <std::size_t N>
QGroupBox* MakeChoiceGroup(const QString& title, const char* name, const std::array<const char*, N>& items,
                           int columns, QButtonGroup* buttons, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    auto* layout = new QGridLayout(group);
    const int rows = (static_cast<int>(N) + columns - 1) / columns;
    for (int i = 0; i < static_cast<int>(N); ++i) {
        auto* item = new QRadioButton(items[i], group);
        buttons->addButton(item, i);
        layout->addWidget(item, i % rows, i / rows);
    }
    return group;
}

// The hourglass for the time a conversion takes.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

RemapDialog::RemapDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Remap Colors");

    sourceLabel_ = MakePictureLabel("Source", {PictureWidth, PictureHeight}, this);
    previewLabel_ = MakePictureLabel("Preview", {PictureWidth, PictureHeight}, this);

    grid_ = new ClickableImage(this, {SwatchCellSize, SwatchCellSize});
    grid_->setObjectName("ColorGrid");
    grid_->CellClicked = [this](QPoint cell) { gridCellClicked(cell); };
    grid_->CellEntered = [this](QPoint cell) { describeGridCell(cell); };
    for (int strip : {FirstStrip, SecondStrip}) {
        // A strip's cells take its whole height, frame line included.
        auto* box = new ClickableImage(this, {SwatchCellSize, SwatchStripHeight});
        box->setObjectName(strip == FirstStrip ? "FirstStrip" : "SecondStrip");
        box->setToolTip("COLBAK, COLOR0, COLOR1, COLOR2");
        // A hidden strip keeps its place, so the controls below stay put.
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
        box->CellClicked = [this, strip](QPoint cell) { chooseStripCell(strip, cell.x()); };
        box->CellEntered = [this, strip](QPoint cell) { DescribeStripCell(strip, cell.x()); };
        strips_[strip] = box;
    }

    fileTypes_ = new QButtonGroup(this);
    QGroupBox* fileTypeGroup = MakeChoiceGroup(" File type ", "FileType", RemapTypeNames, 1, fileTypes_, this);
    connect(fileTypes_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        choice_.Target = static_cast<RemapTarget>(id);
        refreshPreview();
    });
    fits_ = new QButtonGroup(this);
    QGroupBox* fitGroup = MakeChoiceGroup("Fit", "Fit", SourceFitNames, 1, fits_, this);
    connect(fits_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        fit_ = static_cast<SourceFit>(id);
        fitChosen();
        CompareAgain();
    });
    dithers_ = new QButtonGroup(this);
    QGroupBox* ditherGroup = MakeChoiceGroup("Dither", "Dither", DitherItemNames, 2, dithers_, this);
    connect(dithers_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        choice_.DitherItem = id;
        refreshPreview();
        CompareAgain();
    });

    auto* adjustmentRows = new QWidget(this);
    auto* adjustmentGrid = new QGridLayout(adjustmentRows);
    adjustmentGrid->setContentsMargins({});
    brightness_ = MakeBrightnessGroup(adjustmentGrid);
    contrast_ = MakeContrastGroup(adjustmentGrid);
    saturation_ = MakeSaturationGroup(adjustmentGrid);
    for (AdjustmentGroup* group : {brightness_, contrast_, saturation_})
        group->Changed = [this] { adjustmentsChanged(); };

    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(RefreshDelayMs);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] { refreshPreview(); });

    comparison_ = new TypeComparisonView(this);
    comparison_->TypeChosen = [this](RemapTarget type) {
        fileTypes_->button(static_cast<int>(type))->setChecked(true);
    };
    auto* compare = new QPushButton("Compare types", this);
    compare->setObjectName("CompareTypes");
    compare->setToolTip("Convert the picture to every type and see which comes closest");
    connect(compare, &QPushButton::clicked, this, &RemapDialog::compareTypes);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    bestColors_ = new QPushButton("Best Colors", this);
    bestColors_->setObjectName("BestColors");
    bestColors_->setToolTip("Choose the colour registers that bring the picture closest to the source");
    connect(bestColors_, &QPushButton::clicked, this, &RemapDialog::chooseBestColors);
    firstColors_ = new QPushButton("First Colors", this);
    firstColors_->setObjectName("FirstColors");
    firstColors_->setToolTip("Give the registers the first colours of the source, in the grid's order");
    connect(firstColors_, &QPushButton::clicked, this, &RemapDialog::restoreFirstColors);

    // The pictures over the choices that shape them, the colours and the
    // adjustments beside them: the two columns come out about as tall, so no
    // band is left empty on a 1280 x 800 screen.
    auto* choices = new QHBoxLayout;
    choices->addWidget(fileTypeGroup, 0, Qt::AlignTop);
    choices->addWidget(fitGroup, 0, Qt::AlignTop);
    choices->addWidget(ditherGroup, 1, Qt::AlignTop);

    auto* registerButtons = new QHBoxLayout;
    registerButtons->addWidget(bestColors_);
    registerButtons->addWidget(firstColors_);
    registerButtons->addStretch();
    auto* colours = new QVBoxLayout;
    colours->addWidget(grid_);
    colours->addWidget(strips_[FirstStrip]);
    colours->addWidget(strips_[SecondStrip]);
    colours->addLayout(registerButtons);
    colours->addWidget(adjustmentRows);
    colours->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(compare);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(sourceLabel_, 0, 0, Qt::AlignTop);
    layout->addWidget(previewLabel_, 0, 1, Qt::AlignTop);
    layout->addLayout(choices, 1, 0, 1, 2);
    layout->addLayout(colours, 0, 2, 2, 1);
    layout->addLayout(buttons, 2, 0, 1, 3);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The first showing's choices; later showings keep the user's.
    for (QButtonGroup* group : {fileTypes_, dithers_, fits_}) {
        const QSignalBlocker quiet(group);
        group->button(group == fits_ ? static_cast<int>(fit_) : 0)->setChecked(true);
    }
}

RemapDialog::~RemapDialog()
{
    // The search reads nothing of the dialog's, but its end is reported to it.
    if (search_)
        search_->wait();
}

void RemapDialog::begin(const QImage& source, const AtariColors& palette)
{
    DropColorSearch();
    palette_ = palette;
    source_ = source;
    sourcePart_ = RemapSourcePart(source);
    covered_ = sourcePart_.rect();
    refreshTimer_.stop();

    choice_ = InitialRemapChoice();
    choice_.Target = static_cast<RemapTarget>(fileTypes_->checkedId());
    choice_.DitherItem = dithers_->checkedId();
    automaticColors_ = true;
    selectedCell_ = {0, 0};
    gridCell_ = {0, 0};

    colors_ = ColorListOfImage(source);

    AdjustSource();
    ReplaceHint(sourceLabel_, UniqueColorsHint(colors_.count));

    activeStrip_ = FirstStrip;
    DrawGrid();
    refreshPreview();
}

int RemapDialog::run(const QImage& source, const AtariColors& palette)
{
    begin(source, palette);
    return exec();
}

void RemapDialog::done(int result)
{
    // OK hands over the picture the settings make, also when the last change
    // is still waiting for its preview.
    if (result == QDialog::Accepted) {
        if (refreshTimer_.isActive())
            refreshPreview();
        finishColorSearch();
    } else {
        DropColorSearch();
    }
    refreshTimer_.stop();
    comparison_->close();
    QDialog::done(result);
}

RegisterIndexes& RemapDialog::stripIndexes(int strip)
{
    return strip == FirstStrip ? choice_.FirstStripSources : choice_.SecondStripSources;
}

void RemapDialog::refreshPreview()
{
    strips_[FirstStrip]->setVisible(ShowsFirstStrip(choice_.Target));
    strips_[SecondStrip]->setVisible(ShowsSecondStrip(choice_.Target));
    if (const int cell = ResetFixedCells(choice_); cell >= 0)
        selectedCell_[FirstStrip] = cell;
    // A fitted source takes the type's own number of lines.
    if (fit_ != SourceFit::Crop)
        RefitSource();
    Convert();
    activeStrip_ = FirstStrip;
    DrawStrips();
    UpdateRegisterButtons();
    if (automaticColors_)
        RequestColorSearch();
}

void RemapDialog::Convert()
{
    {
        const WaitCursor wait;
        output_ = RemapImage(choice_, colors_, adjusted_, covered_, palette_);
    }
    previewLabel_->setPixmap(QPixmap::fromImage(ImageFromColorPicture(output_.Preview)));
    ReplaceHint(previewLabel_, UniqueColorsHint(output_.UsedSlotCount));
    // Whatever the conversion was for, it has caught up with the adjustments.
    refreshTimer_.stop();
}

void RemapDialog::fitChosen()
{
    RefitSource();
    Convert();
    if (automaticColors_)
        RequestColorSearch();
}

void RemapDialog::RefitSource()
{
    const FittedSource fitted = RemapSourcePart(source_, fit_, choice_.Target);
    sourcePart_ = fitted.Picture;
    covered_ = fitted.Covered;
    AdjustSource();
}

void RemapDialog::chooseBestColors()
{
    automaticColors_ = true;
    RequestColorSearch();
}

void RemapDialog::RequestColorSearch()
{
    if (ChoosableRegisters(choice_.Target).empty())
        return;
    if (search_)
        searchEnd_ = SearchEnd::Restart;
    else
        StartColorSearch();
}

void RemapDialog::StartColorSearch()
{
    // The colours in the strips are weighed too: the search never makes the
    // picture worse than it is.
    const RegisterSearch search{choice_.Target, choice_.DitherItem, {}, {}, {RegistersOf(choice_, colors_, palette_)}};
    searchAnswer_ = std::make_shared<RegisterValues>();
    searchEnd_ = SearchEnd::Apply;
    search_ = QThread::create(
        [search, found = searchAnswer_, adjusted = adjusted_, covered = covered_, palette = palette_] {
            *found = ChooseRegisters(search, adjusted, covered, palette);
        });
    search_->setParent(this);
    connect(search_, &QThread::finished, this, [this, thread = search_] {
        thread->deleteLater();
        // finishColorSearch may have taken the answer already.
        if (thread == search_)
            ColorSearchEnded();
    });
    UpdateRegisterButtons();
    setCursor(Qt::BusyCursor);
    search_->start();
}

void RemapDialog::DropColorSearch()
{
    if (search_)
        searchEnd_ = SearchEnd::Discard;
    UpdateRegisterButtons();
}

void RemapDialog::finishColorSearch()
{
    while (search_) {
        search_->wait();
        ColorSearchEnded();
    }
}

void RemapDialog::ColorSearchEnded()
{
    search_ = nullptr;
    unsetCursor();
    UpdateRegisterButtons();
    switch (searchEnd_) {
    case SearchEnd::Apply:
        AssignRegisters(choice_, *searchAnswer_);
        DrawStrips();
        Convert();
        break;
    case SearchEnd::Restart:
        StartColorSearch();
        break;
    case SearchEnd::Discard:
        break;
    }
}

void RemapDialog::restoreFirstColors()
{
    automaticColors_ = false;
    DropColorSearch();
    RemapChoice first = InitialRemapChoice();
    first.Target = choice_.Target;
    first.DitherItem = choice_.DitherItem;
    choice_ = first;
    ResetFixedCells(choice_);
    DrawStrips();
    Convert();
}

void RemapDialog::compareTypes()
{
    if (comparison_->isVisible()) {
        comparison_->raise();
        return;
    }
    PlaceComparison();
    comparison_->compare(ComparisonRequest());
}

void RemapDialog::PlaceComparison()
{
    // The window covers the pictures, whose conversions it shows itself,
    // and leaves the choices, the adjustments and OK in sight: its right
    // edge on the dialog's, its bottom on the pictures', within the screen.
    // Its frame is taken to be like the dialog's: its own is not known
    // before it is first shown.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    QRect place({}, comparison_->sizeHint().grownBy(frame));
    place.moveBottomRight(
        {frameGeometry().right(), previewLabel_->mapToGlobal(QPoint(0, previewLabel_->height())).y()});
    const QRect screenArea = screen()->availableGeometry();
    place.moveRight(std::min(place.right(), screenArea.right()));
    place.moveBottom(std::min(place.bottom(), screenArea.bottom()));
    place.moveLeft(std::max(place.left(), screenArea.left()));
    place.moveTop(std::max(place.top(), screenArea.top()));
    comparison_->setGeometry(place.marginsRemoved(frame));
}

void RemapDialog::CompareAgain()
{
    if (comparison_->isVisible())
        comparison_->compare(ComparisonRequest());
}

TypeComparisonRequest RemapDialog::ComparisonRequest() const
{
    return {source_,
            {fit_, brightness_->position(), contrast_->position(), saturation_->position()},
            choice_.DitherItem,
            palette_};
}

void RemapDialog::UpdateRegisterButtons()
{
    const bool choosable = !ChoosableRegisters(choice_.Target).empty();
    bestColors_->setEnabled(!isChoosingColors() && choosable);
    firstColors_->setEnabled(choosable);
}

void RemapDialog::AdjustSource()
{
    adjustedImage_ = ApplyBCS(sourcePart_, brightness_->position(), contrast_->position(), saturation_->position());
    adjusted_ = ColorPictureFromImage(adjustedImage_);
    sourceLabel_->setPixmap(QPixmap::fromImage(adjustedImage_));
}

void RemapDialog::adjustmentsChanged()
{
    AdjustSource();
    CompareAgain();
    // The conversion waits until the adjusting pauses; further moves meanwhile
    // do not put it off again.
    if (!refreshTimer_.isActive())
        refreshTimer_.start();
}

void RemapDialog::chooseStripCell(int strip, int cell)
{
    if (cell == 0 && HasFixedFirstCell(choice_.Target))
        return;
    activeStrip_ = strip;
    selectedCell_[strip] = cell;
    // A cell that holds an Atari colour of its own has no grid cell to show.
    if (!HeldColor(choice_, {strip, cell})) {
        const int index = stripIndexes(strip)[cell];
        gridCell_ = {index % SwatchGridCells, index / SwatchGridCells};
    }
    DrawGrid();
    DrawStrips();
    DescribeStripCell(strip, cell);
}

void RemapDialog::gridCellClicked(QPoint cell)
{
    gridCell_ = cell;
    const int index = SwatchGridCells * cell.y() + cell.x();
    // A colour given by hand ends the automatic choice.
    automaticColors_ = false;
    DropColorSearch();
    stripIndexes(activeStrip_)[selectedCell_[activeStrip_]] = static_cast<std::uint8_t>(index);
    HeldColor(choice_, {activeStrip_, selectedCell_[activeStrip_]}).reset();
    ReplaceHint(grid_, ColorDescription(colors_.colors[index], palette_));
    DrawGrid();
    DrawStrips();
    Convert();
}

void RemapDialog::DescribeStripCell(int strip, int cell)
{
    const Color color = RegisterCellColor(choice_, {strip, cell}, colors_, palette_);
    ReplaceHint(strips_[strip], ColorDescription(color, palette_));
}

void RemapDialog::describeGridCell(QPoint cell)
{
    ReplaceHint(grid_, ColorDescription(colors_.colors[SwatchGridCells * cell.y() + cell.x()], palette_));
}

void RemapDialog::DrawGrid()
{
    grid_->setImage(DrawColorGrid(colors_, gridCell_, palette().color(QPalette::Button)));
}

void RemapDialog::DrawStrips()
{
    const bool blackFirstCell = HasFixedFirstCell(choice_.Target);
    const int drawnCells[2] = {DrawnFirstStripCells(choice_.Target), DrawnSecondStripCells};
    for (int strip : {FirstStrip, SecondStrip}) {
        std::array<Color, 16> cellColors{};
        for (std::size_t i = 0; i < cellColors.size(); ++i)
            cellColors[i] = RegisterCellColor(choice_, {strip, static_cast<int>(i)}, colors_, palette_);
        if (blackFirstCell)
            cellColors[0] = MakeColor(0, 0, 0);
        const int framedCell = strip == activeStrip_ ? selectedCell_[strip] : -1;
        strips_[strip]->setImage(
            DrawRegisterStrip(cellColors, drawnCells[strip], framedCell, palette().color(QPalette::Button)));
    }
}

} // namespace qw
