#include "ui/NewImageDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace qw {
namespace {

QStringList ItemList(bool interlaced)
{
    QStringList list;
    for (const std::string& item : NewImageItems(interlaced))
        list << QString::fromStdString(item);
    return list;
}

} // namespace

NewImageDialog::NewImageDialog(NewImageState& state, QWidget* parent)
    : QDialog(parent), state_(state), edited_(state)
{
    setWindowTitle("New Image");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* dimensionsGroup = new QGroupBox("  Image Dimensions  ", this);
    auto* dimensionsForm = new QFormLayout(dimensionsGroup);
    width_ = new QSpinBox(dimensionsGroup);
    height_ = new QSpinBox(dimensionsGroup);
    for (QSpinBox* box : {width_, height_}) {
        box->setRange(16, 640);
        box->setEnabled(false); // shows the size of the chosen kind; not an input
    }
    dimensionsForm->addRow("Width:     ", width_);
    dimensionsForm->addRow("Height:     ", height_);
    micLines_ = new QComboBox(dimensionsGroup);
    micLines_->setObjectName("MicLines");
    for (const int lines : NewMicLineChoices)
        micLines_->addItem(QString::number(lines), lines);
    dimensionsForm->addRow("MIC lines:", micLines_);
    layout->addWidget(dimensionsGroup);

    auto* characteristics = new QGroupBox("  Image Characteristics  ", this);
    auto* form = new QFormLayout(characteristics);
    interlace_ = new QCheckBox("Interlace", characteristics);
    interlace_->setObjectName("Interlace");
    form->addRow(interlace_);
    interlacedList_ = new QComboBox(characteristics);
    interlacedList_->setObjectName("InterlacedKinds");
    interlacedList_->addItems(ItemList(true));
    plainList_ = new QComboBox(characteristics);
    plainList_->setObjectName("ComboBox2");
    plainList_->addItems(ItemList(false));
    auto* lists = new QWidget(characteristics);
    auto* listLayout = new QVBoxLayout(lists);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(interlacedList_);
    listLayout->addWidget(plainList_);
    form->addRow("Color depth:", lists);
    memory_ = new QLabel(characteristics);
    dimensions_ = new QLabel(characteristics);
    fileFormat_ = new QLabel(characteristics);
    form->addRow("Memory Required:", memory_);
    form->addRow("Dimensions:", dimensions_);
    form->addRow("File format:", fileFormat_);
    layout->addWidget(characteristics);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    interlace_->setChecked(edited_.Interlace);
    interlacedList_->setCurrentIndex(edited_.InterlacedItem);
    plainList_->setCurrentIndex(edited_.PlainItem);
    micLines_->setCurrentIndex(std::max(0, micLines_->findData(edited_.MicLines)));
    connect(micLines_, &QComboBox::currentIndexChanged, this, [this](int item) {
        edited_.MicLines = micLines_->itemData(item).toInt();
        Status();
    });
    connect(interlace_, &QCheckBox::toggled, this, [this](bool on) {
        edited_.Interlace = on;
        Status();
    });
    connect(interlacedList_, &QComboBox::currentIndexChanged, this, [this](int item) {
        edited_.InterlacedItem = item;
        Status();
    });
    connect(plainList_, &QComboBox::currentIndexChanged, this, [this](int item) {
        edited_.PlainItem = item;
        Status();
    });
    Status();
}

void NewImageDialog::Status()
{
    interlacedList_->setVisible(edited_.Interlace);
    plainList_->setVisible(!edited_.Interlace);
    micLines_->setEnabled(SelectedType(edited_) == PictureType::Mic);
    const NewImageStatus status = qw::Status(edited_);
    width_->setValue(status.Width);
    height_->setValue(status.Height);
    if (status.FileFormat)
        fileFormat_->setText(QString::fromStdString(*status.FileFormat));
    dimensions_->setText(QString("%1 x %2").arg(status.Width).arg(status.Height));
    memory_->setText(QString("%1 bytes").arg(status.Memory));
}

QString NewImageDialog::dimensionsText() const { return dimensions_->text(); }
QString NewImageDialog::fileFormatText() const { return fileFormat_->text(); }
QString NewImageDialog::memoryText() const { return memory_->text(); }

void NewImageDialog::accept()
{
    state_ = edited_;
    QDialog::accept();
}

} // namespace qw
