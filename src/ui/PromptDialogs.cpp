#include "ui/PromptDialogs.h"

#include "ui/FileFilters.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace qw {

QString PromptDialogs::openFileName(QWidget* parent, const QString& folder, const QString& filter)
{
    QFileDialog dialog(parent, "Open", folder);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed new name makes a new picture of that name
    dialog.setNameFilters(DialogFilters(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString PromptDialogs::importFileName(QWidget* parent, const QString& folder, const QString& filter,
                                      int& filterIndex)
{
    // A dialog of its own each time, so the Open command's title and filter
    // are never disturbed.
    const QStringList filters = DialogFilters(filter);
    QFileDialog dialog(parent, "Import...", folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles().value(0);
}

namespace {

// The save dialog of Save As and Export As, which differ in title and filter.
QString AskFileToWrite(QWidget* parent, const QString& title, const QString& folder, const QString& proposedName,
                       const QString& filter, int& filterIndex)
{
    const QStringList filters = DialogFilters(filter);
    QFileDialog dialog(parent, title, QDir(folder).filePath(proposedName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The editor completes the name with the format's extension (and the
    // assembler export adds a data file), so it asks about replacing files
    // itself, once it knows every name it will write.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters[filterIndex - 1]);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles().value(0);
}

} // namespace

QString PromptDialogs::saveFileName(QWidget* parent, const QString& folder, const QString& proposedName,
                                    const QString& filter, int& filterIndex)
{
    return AskFileToWrite(parent, "Save As", folder, proposedName, filter, filterIndex);
}

QString PromptDialogs::exportFileName(QWidget* parent, const QString& folder, const QString& proposedName,
                                      const QString& filter, int& filterIndex)
{
    return AskFileToWrite(parent, "Export As...", folder, proposedName, filter, filterIndex);
}

QString PromptDialogs::existingFileName(QWidget* parent, const QString& startPath, const QString& filter,
                                        const QString& defaultSuffix)
{
    QFileDialog dialog(parent, "Open", startPath);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(DialogFilters(filter));
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

UserPrompts::Answer PromptDialogs::askSaveChanges(QWidget* parent, const QString& documentName, bool othersToAsk)
{
    QMessageBox box(QMessageBox::Question, "Close", QString("Save changes to %1?").arg(documentName),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    if (othersToAsk) {
        box.addButton(QMessageBox::YesToAll)->setText("Save All");
        box.addButton(QMessageBox::NoToAll)->setText("Discard All");
    }
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::YesToAll: return Answer::SaveAll;
    case QMessageBox::NoToAll: return Answer::DiscardAll;
    default: return Answer::Cancel;
    }
}

bool PromptDialogs::askReplace(QWidget* parent, const QString& caption, const QStringList& existingFiles)
{
    const QString text = existingFiles.size() == 1
                             ? QString("%1 already exists.\nDo you want to replace it?").arg(existingFiles.front())
                             : QString("These files already exist:\n%1\nDo you want to replace them?")
                                   .arg(existingFiles.join('\n'));
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

bool PromptDialogs::askYesNo(QWidget* parent, const QString& caption, const QString& question)
{
    return QMessageBox::question(parent, caption, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void PromptDialogs::information(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::information(parent, caption, text);
}

void PromptDialogs::error(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::critical(parent, caption, text);
}

} // namespace qw
