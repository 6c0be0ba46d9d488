// Save and Save As: where the dialog starts, which files may be written
// without a question, and what the document is after the write.
#include "app/MainWindow.h"
#include "document/RetypedPicture.h"
#include "document/SavedPicture.h"
#include "formats/FormatHelpers.h"
#include "formats/PictureKinds.h"
#include "formats/PictureSaving.h"
#include "ui/FileFilters.h"
#include "ui/document/DocumentWindow.h"

#include <QFileInfo>

#include <memory>

namespace qw {
namespace {

// Whether a name is the file a document came from or was saved to, however
// the user spelled the path.
bool IsOwnFile(const QString& name, const std::string& ownFile)
{
    if (ownFile.empty())
        return false;
    const QString own = QFileInfo(QString::fromStdString(ownFile)).canonicalFilePath();
    return !own.isEmpty() && QFileInfo(name).canonicalFilePath() == own;
}

QString FileNameOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }
QString BaseNameOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).completeBaseName(); }

// A picture read from a file whose length is no layout of its kind holds only
// what was taken of that file: writing over it asks first, with both lengths.
bool MayWriteOverFileOfNoLayout(UserPrompts& prompts, QWidget* parent, const QString& caption, const Canvas& canvas,
                                const std::string& target, const PictureKind& as)
{
    const DocumentRecord& doc = canvas.Doc;
    const QString name = QString::fromStdString(target);
    if (!doc.ReadFromNoLayout || !IsOwnFile(name, doc.FileName))
        return true;
    const auto screen = std::make_unique<ScreenMemory>();
    const std::size_t pictureBytes = as.Write(canvas.Bitmap, doc, *screen).size();
    const auto fileBytes = static_cast<std::size_t>(QFileInfo(name).size());
    return prompts.askYesNo(parent, caption,
                            QString("%1 is no %2 layout and was read only in part: this replaces a %3-byte file "
                                    "with a %4-byte picture. Replace it?")
                                .arg(QFileInfo(name).fileName(), KindOf(doc.Type).Name,
                                     QString::fromStdString(GroupedDigits(fileBytes)),
                                     QString::fromStdString(GroupedDigits(pictureBytes))));
}

} // namespace

QString MainWindow::askWriteTarget(const QString& caption, const std::string& ownFile, const QString& proposedName,
                                   const std::function<QString(const QString&)>& askName,
                                   const std::function<std::vector<std::string>(const std::string&)>& targetsOf)
{
    QString proposed = proposedName;
    for (;;) {
        const QString chosen = askName(proposed);
        if (chosen.isEmpty())
            return {};
        QStringList existing;
        for (const std::string& target : targetsOf(chosen.toStdString()))
            if (const QString name = QString::fromStdString(target); QFileInfo::exists(name) && !IsOwnFile(name, ownFile))
                existing << name;
        if (existing.isEmpty() || prompts_->askReplace(this, caption, existing))
            return chosen;
        // The user does not want those files replaced, but still wants the
        // picture written: the dialog comes back with the name they chose.
        proposed = chosen;
    }
}

void MainWindow::save()
{
    DocumentWindow* window = activeDocumentWindow();
    if (window == nullptr)
        return;
    DocumentRecord& doc = window->record();
    const PictureKind& kind = KindOf(doc.Type);
    const QString folder = folders_.folderOf(DialogFolders::Dialog::Save, doc.FileName);
    const QString chosen = askWriteTarget(
        "Save", doc.FileName, FileNameOf(doc.FileName),
        [&](const QString& proposed) {
            int filterIndex = 1;
            return prompts_->saveFileName(this, folder, proposed, SaveFilterOf(doc.Type), filterIndex);
        },
        [&](const std::string& name) { return std::vector<std::string>{SavedFileName(name, kind)}; });
    if (chosen.isEmpty())
        return;
    std::string name = chosen.toStdString();
    if (!MayWriteOverFileOfNoLayout(*prompts_, this, "Save", window->canvas(), SavedFileName(name, kind), kind))
        return;
    const std::string error = WritePicture(window->canvas(), editor_.Core.Screen, kind, name);
    if (!error.empty()) {
        prompts_->error(this, "Save", QString("Cannot save %1: %2").arg(chosen, QString::fromStdString(error)));
        return;
    }
    folders_.used(DialogFolders::Dialog::Save, chosen);
    window->markSaved();
    doc.FileName = QFileInfo(QString::fromStdString(name)).absoluteFilePath().toStdString();
    doc.ReadFromNoLayout = false;
    window->showFileName();
}

bool MainWindow::saveAs(DocumentWindow& window)
{
    DocumentRecord& doc = window.record();
    const QString folder = folders_.folderOf(DialogFolders::Dialog::Save, doc.FileName);
    int filterIndex = SaveAsIndexOf(doc.Type);
    // A typed extension of a format wins over the filter ("x.gr9" is a GR9
    // copy); otherwise the filter decides, and "All files" names no format:
    // the picture is written in its own.
    auto targetOf = [&](const std::string& name) {
        const PictureKind* typed = KindForSaveExtension(name);
        return typed != nullptr ? typed->Type : TypeOfSaveAsIndex(filterIndex).value_or(doc.Type);
    };
    const QString chosen = askWriteTarget(
        "Save As", doc.FileName, BaseNameOf(doc.FileName),
        [&](const QString& proposed) {
            return prompts_->saveFileName(this, folder, proposed, SaveDialogFilter, filterIndex);
        },
        [&](const std::string& name) { return std::vector<std::string>{SavedFileName(name, KindOf(targetOf(name)))}; });
    if (chosen.isEmpty())
        return false;
    std::string name = chosen.toStdString();
    const PictureType target = targetOf(name);
    if (!MayWriteOverFileOfNoLayout(*prompts_, this, "Save As", window.canvas(),
                                    SavedFileName(name, KindOf(target)), KindOf(target)))
        return false;
    const WrittenCopy written = WritePictureAs(window.canvas(), target, name);
    refreshActiveDocument();
    if (!written.Error.empty()) {
        prompts_->error(this, "Save As",
                        QString("Cannot save %1: %2").arg(chosen, QString::fromStdString(written.Error)));
        return false;
    }
    folders_.used(DialogFolders::Dialog::Save, chosen);
    const QString savedName = QString::fromStdString(name);
    // A copy in another format counts as saved only when it keeps every
    // colour and value the picture shows; otherwise the changes stay marked.
    const QString ending = doc.Modified ? "; the changes stay unsaved." : ".";
    const int kept = LinesWritten(doc, KindOf(target), written.MatchedByColor);
    const QString linesLost = kept < doc.Height
                                  ? "; " + QString::fromStdString(LinesKeptNote(KindOf(target), kept, doc.Height))
                                  : QString();
    if (written.MatchedByColor)
        ShowInfo(QString("%1: %2").arg(savedName, QString::fromStdString(MatchedColorsNote(target))) + linesLost +
                 ending);
    else if (target == doc.Type) {
        // The document is now that file, as after Save: Save writes it again.
        window.markSaved();
        doc.FileName = QFileInfo(savedName).absoluteFilePath().toStdString();
        doc.ReadFromNoLayout = false;
        window.showFileName();
    } else if (FileHoldsPicture(name, window.bitmap(), editor_.Core.ThePalette))
        window.markSaved();
    else if (!linesLost.isEmpty())
        ShowInfo(QString("%1:%2").arg(savedName, linesLost.mid(1)) + ending);
    else
        ShowInfo(QString("%1 cannot hold every colour of the picture").arg(savedName) + ending);
    return true;
}

void MainWindow::saveAs()
{
    if (DocumentWindow* window = activeDocumentWindow())
        saveAs(*window);
}

} // namespace qw
