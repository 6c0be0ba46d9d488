#include "ui/palette/PaletteOptionsDialog.h"

#include "ui/UserPrompts.h"
#include "palette/PaletteImages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace qw {

PaletteOptionsDialog::PaletteOptionsDialog(Palette& palette, PaletteSettings& settings, UserPrompts& prompts,
                                           QWidget* parent)
    : QDialog(parent), palette_(palette), settings_(settings), prompts_(prompts)
{
    setWindowTitle("Palette Options");

    auto* adjustment = new QGroupBox("Adjustment", this);
    auto* levelsLayout = new QFormLayout(adjustment);
    levelsLayout->setVerticalSpacing(0);
    const char* labels[4] = {"Black &Level", "&White level", "&Saturation", "&Color shift"};
    const char* names[4] = {"BlackLevel", "WhiteLevel", "Saturation", "ColorShift"};
    for (int i = 0; i < 4; ++i) {
        auto* edit = new QSpinBox(adjustment);
        edit->setObjectName(names[i]);
        // Any number may be typed: the palette clamps every channel, and the
        // settings keep the low eight bits.
        edit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        edit->setFixedHeight(24);
        connect(edit, &QSpinBox::valueChanged, this, [this] {
            if (apply_->isChecked())
                UpdatePalettePreview();
        });
        levelsLayout->addRow(labels[i], edit);
        levels_[i] = edit;
    }

    previewLabel_ = new QLabel(this);
    previewLabel_->setObjectName("Preview");
    previewLabel_->setFixedSize(PalettePreviewSize);

    auto* external = new QGroupBox("External palette", this);
    auto* browse = new QPushButton("Browse", external);
    browse->setObjectName("Browse");
    connect(browse, &QPushButton::clicked, this, &PaletteOptionsDialog::browse);
    path_ = new QLineEdit(external);
    path_->setObjectName("PalettePath");
    path_->setReadOnly(true); // shows the file; the file is chosen with Browse
    auto* useExternal = new QCheckBox("Use external palette", external);
    useExternal->setObjectName("UseExternalPalette");
    useExternal->setChecked(true);
    useExternal->setEnabled(false);
    apply_ = new QCheckBox("Apply adjustment", external);
    apply_->setObjectName("ApplyAdjustment");
    connect(apply_, &QCheckBox::clicked, this, &PaletteOptionsDialog::UpdatePalettePreview);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(browse);
    fileRow->addWidget(path_, 1);
    auto* externalLayout = new QVBoxLayout(external);
    externalLayout->addLayout(fileRow);
    externalLayout->addWidget(useExternal);
    externalLayout->addWidget(apply_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OK");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("Cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(adjustment);
    top->addWidget(previewLabel_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(external);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PaletteOptionsDialog::showEvent(QShowEvent* event)
{
    const int stored[4] = {settings_.BlackLevel, settings_.WhiteLevel, settings_.Saturation, settings_.ColorShift};
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker quiet(levels_[i]);
        levels_[i]->setValue(stored[i]);
    }
    apply_->setChecked(settings_.Apply);
    UpdatePalettePreview();
    pathBeforeShowing_ = settings_.Path;
    path_->setText(QString::fromStdString(settings_.Path));
    QDialog::showEvent(event);
}

void PaletteOptionsDialog::UpdatePalettePreview()
{
    LoadPal(palette_, settings_.Path);
    if (apply_->isChecked())
        GeneratePalette(palette_, levels_[BlackLevel]->value(), levels_[WhiteLevel]->value(),
                       levels_[Saturation]->value());
    drawPreview();
}

void PaletteOptionsDialog::drawPreview()
{
    preview_ = DrawPalettePreview(palette_.PaletteRGB, palette().color(QPalette::Button));
    previewLabel_->setPixmap(QPixmap::fromImage(preview_));
}

void PaletteOptionsDialog::browse()
{
    const QString name = prompts_.existingFileName(this, QString::fromStdString(settings_.Path), FileFilter, "act");
    if (name.isEmpty())
        return;
    // The file shows as it is, until the next change of a level or of the
    // adjustment recomputes the preview.
    LoadPal(palette_, name.toStdString());
    drawPreview();
    settings_.Path = name.toStdString();
    path_->setText(name);
}

void PaletteOptionsDialog::accept()
{
    MovePal(palette_);
    settings_.BlackLevel = static_cast<std::uint8_t>(levels_[BlackLevel]->value());
    settings_.WhiteLevel = static_cast<std::uint8_t>(levels_[WhiteLevel]->value());
    settings_.Saturation = static_cast<std::uint8_t>(levels_[Saturation]->value());
    settings_.ColorShift = static_cast<std::uint8_t>(levels_[ColorShift]->value());
    settings_.Apply = apply_->isChecked();
    QDialog::accept();
}

void PaletteOptionsDialog::reject()
{
    settings_.Path = pathBeforeShowing_;
    path_->setText(QString::fromStdString(pathBeforeShowing_));
    QDialog::reject();
}

} // namespace qw
