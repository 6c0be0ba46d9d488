#pragma once

#include "document/NewImageState.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace qw {

// Chooses the kind of a new picture: interlaced or not, and the colour depth.
// It edits the editor's New Image choice directly, which thus remembers the
// kind of the last document for the next one; Cancel leaves it as it was.
class NewImageDialog : public QDialog {
    Q_OBJECT

public:
    NewImageDialog(NewImageState& state, QWidget* parent = nullptr);

    QCheckBox* interlace() const { return interlace_; }
    QComboBox* interlacedList() const { return interlacedList_; }
    QComboBox* plainList() const { return plainList_; }
    QComboBox* micLines() const { return micLines_; }
    QString dimensionsText() const;
    QString fileFormatText() const;
    QString memoryText() const;

    void accept() override;

private:
    void Status();

    NewImageState& state_;
    NewImageState edited_;
    QCheckBox* interlace_;
    QComboBox* interlacedList_;
    QComboBox* plainList_;
    QComboBox* micLines_; // enabled only for MIC, the one kind whose lines may be chosen
    QSpinBox* width_;
    QSpinBox* height_;
    QLabel* memory_;
    QLabel* dimensions_;
    QLabel* fileFormat_;
};

} // namespace qw
