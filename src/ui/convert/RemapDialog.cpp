#include "ui/convert/RemapDialog.h"

#include "convert/ColorAdjust.h"
#include "convert/RegisterSearch.h"
#include "ui/ClickableImage.h"
#include "ui/convert/RemapDialogAdjustments.h"
#include "ui/convert/RemapDialogSwatches.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace qw {
namespace {

constexpr std::array<const char*, RemapTargetCount> FileTypeNames = {
    "MIC (4 colors)",  "INP (9 colors)",  "G10 (9 colors)",   "RAW (16 colors)",
    "HIP (30 colors)", "CIN (64 colors)", "RIP (144 colors)", "PZM (256 colors)",
};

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
    QGroupBox* fileTypeGroup = MakeChoiceGroup(" File type ", "FileType", FileTypeNames, 1, fileTypes_, this);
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
    });
    dithers_ = new QButtonGroup(this);
    QGroupBox* ditherGroup = MakeChoiceGroup("Dither", "Dither", DitherItemNames, 2, dithers_, this);
    connect(dithers_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        choice_.DitherItem = id;
        refreshPreview();
    });

    brightness_ = MakeBrightnessGroup(this);
    contrast_ = MakeContrastGroup(this);
    saturation_ = MakeSaturationGroup(this);
    for (AdjustmentGroup* group : {brightness_, contrast_, saturation_})
        group->Changed = [this] { adjustmentsChanged(); };

    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(RefreshDelayMs);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] { refreshPreview(); });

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
    connect(bestColors_, &QPushButton::clicked, this, &RemapDialog::ChooseBestColors);

    auto* swatches = new QVBoxLayout;
    swatches->addWidget(grid_);
    swatches->addWidget(strips_[FirstStrip]);
    swatches->addWidget(strips_[SecondStrip]);
    swatches->addWidget(bestColors_, 0, Qt::AlignLeft);
    swatches->addStretch();
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(sourceLabel_, 0, Qt::AlignTop);
    pictures->addWidget(previewLabel_, 0, Qt::AlignTop);
    pictures->addLayout(swatches);

    auto* adjustments = new QVBoxLayout;
    for (AdjustmentGroup* group : {brightness_, contrast_, saturation_})
        adjustments->addWidget(group);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* placing = new QVBoxLayout;
    placing->addWidget(fitGroup);
    placing->addStretch();
    auto* controls = new QHBoxLayout;
    controls->addWidget(fileTypeGroup);
    controls->addLayout(placing);
    controls->addWidget(ditherGroup);
    controls->addLayout(adjustments, 1);
    controls->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictures);
    layout->addLayout(controls);
}

RemapDialog::~RemapDialog()
{
    // The search reads nothing of the dialog's, but its end is reported to it.
    if (search_)
        search_->wait();
}

void RemapDialog::begin(const QImage& source, const AtariColors& palette)
{
    ++showing_;
    palette_ = palette;
    source_ = source;
    fit_ = SourceFit::Crop;
    sourcePart_ = RemapSourcePart(source);
    covered_ = sourcePart_.rect();

    {
        const QSignalBlocker quiet(dithers_);
        dithers_->button(0)->setChecked(true);
    }
    {
        const QSignalBlocker quiet(fits_);
        fits_->button(static_cast<int>(SourceFit::Crop))->setChecked(true);
    }
    for (AdjustmentGroup* group : {brightness_, contrast_, saturation_})
        group->reset();
    refreshTimer_.stop();

    choice_ = InitialRemapChoice();
    selectedCell_ = {0, 0};
    gridCell_ = {0, 0};

    colors_ = ColorListOfImage(source);

    AdjustSource();
    ReplaceHint(sourceLabel_, UniqueColorsHint(colors_.count));

    activeStrip_ = FirstStrip;
    DrawGrid();
    DrawStrips();

    {
        const QSignalBlocker quiet(fileTypes_);
        fileTypes_->button(static_cast<int>(RemapTarget::Mic))->setChecked(true);
    }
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
    if (result == QDialog::Accepted && refreshTimer_.isActive())
        refreshPreview();
    refreshTimer_.stop();
    ++showing_;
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
    UpdateBestColorsButton();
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
}

void RemapDialog::RefitSource()
{
    const FittedSource fitted = RemapSourcePart(source_, fit_, choice_.Target);
    sourcePart_ = fitted.Picture;
    covered_ = fitted.Covered;
    AdjustSource();
}

void RemapDialog::ChooseBestColors()
{
    if (search_ || ChoosableRegisters(choice_.Target).empty())
        return;
    // The colours in the strips are weighed too: the button never makes the
    // picture worse than it is.
    const RegisterSearch search{choice_.Target, choice_.DitherItem, {}, {}, {RegistersOf(choice_, colors_, palette_)}};
    auto found = std::make_shared<RegisterValues>();
    search_ = QThread::create(
        [search, found, adjusted = adjusted_, covered = covered_, palette = palette_] {
            *found = ChooseRegisters(search, adjusted, covered, palette);
        });
    search_->setParent(this);
    connect(search_, &QThread::finished, this, [this, target = search.Target, showing = showing_, found] {
        search_->deleteLater();
        search_ = nullptr;
        unsetCursor();
        BestColorsFound(target, showing, *found);
    });
    bestColors_->setEnabled(false);
    setCursor(Qt::BusyCursor);
    search_->start();
}

void RemapDialog::BestColorsFound(RemapTarget target, int showing, const RegisterValues& registers)
{
    UpdateBestColorsButton();
    if (showing != showing_ || target != choice_.Target)
        return;
    AssignRegisters(choice_, registers);
    DrawStrips();
    Convert();
}

void RemapDialog::UpdateBestColorsButton()
{
    bestColors_->setEnabled(!search_ && !ChoosableRegisters(choice_.Target).empty());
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
