// The roads of PC pictures into the editor: opening one through the Remap
// Colors dialog, and the Import command for indexed pictures.
#include "ui/FileFilters.h"
#include "app/MainWindow.h"
#include "convert/PictureImport.h"
#include "ui/convert/RemapDialog.h"
#include "document/DocumentImport.h"
#include "ui/document/DocumentWindow.h"

#include <QApplication>
#include <QFileInfo>

namespace qw {
namespace {

std::string FolderOf(const std::string& fileName)
{
    return QFileInfo(QString::fromStdString(fileName)).absolutePath().toStdString();
}

} // namespace

void MainWindow::OpenPcPicture(const std::string& fileName)
{
    const PcPictureLoad source = LoadPcPicture(fileName);
    if (source.Picture.isNull()) {
        prompts_->error(this, "Open", QString::fromStdString(source.Message));
        return;
    }
    if (remap_ == nullptr)
        remap_ = new RemapDialog(this);
    if (remap_->run(source.Picture, editor_.Core.ThePalette.AtariPalette) != QDialog::Accepted)
        return;
    // The conversion is named after its picture, beside it, and is work no
    // file holds yet.
    if (DocumentWindow* document = openPrepared(
            ImportRemapResult(editor_.Core, editor_.NewImage, remap_->result(), fileName, FolderOf(fileName))))
        document->markUnsaved();
}

void MainWindow::importIndexedPicture()
{
    int filterItem = 1;
    const QString name =
        prompts_->importFileName(this, folders_.folderOf(DialogFolders::Dialog::Import), ImportDialogFilter, filterItem);
    if (name.isEmpty())
        return;
    const ImportRoute route = ImportRouteFor(filterItem, name.toStdString());
    if (route == ImportRoute::None)
        return;
    folders_.used(DialogFolders::Dialog::Import, name);
    const std::string file = name.toStdString();
    if (DocumentWindow* document =
            openPrepared(ImportIndexedFile(editor_.Core, editor_.NewImage, file, route, FolderOf(file))))
        document->markUnsaved();
}

} // namespace qw
