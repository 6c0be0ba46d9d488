// Export As: the active picture as an Atari executable, its assembler source
// or an indexed PC picture.
#include "ui/document/DocumentWindow.h"
#include "app/MainWindow.h"
#include "export/IndexedExport.h"
#include "export/PictureExport.h"
#include "export/XexExport.h"

#include <QFileInfo>

namespace qw {

void MainWindow::exportAs()
{
    DocumentWindow* window = activeDocumentWindow();
    if (window == nullptr)
        return;
    const std::span<const ExportFormatInfo> formats = ExportFormats();
    int filterItem = 1;
    const std::string& documentFile = window->record().FileName;
    const QString folder = folders_.folderOf(DialogFolders::Dialog::Export, documentFile);
    // A typed extension of a format wins over the filter: "astro.png" is a PNG.
    auto formatOf = [&](const std::string& name) {
        const ExportFormatInfo* typed = ExportFormatForName(name);
        return typed != nullptr ? typed->Format : formats[static_cast<std::size_t>(filterItem - 1)].Format;
    };
    const QString name = askWriteTarget(
        "Export As...", {}, QFileInfo(QString::fromStdString(documentFile)).completeBaseName(),
        [&](const QString& proposed) {
            const QString chosen =
                prompts_->exportFileName(this, folder, proposed, QString::fromStdString(ExportFilter()), filterItem);
            return filterItem < 1 || filterItem > static_cast<int>(formats.size()) ? QString() : chosen;
        },
        [&](const std::string& chosen) { return ExportTargets(chosen, formatOf(chosen)); });
    if (name.isEmpty())
        return;
    const ExportFormat format = formatOf(name.toStdString());
    folders_.used(DialogFolders::Dialog::Export, name);
    if (format == ExportFormat::XEX) {
        startExecutableExport(*window, name);
        return;
    }
    std::string written = name.toStdString();
    const std::string error = ExportPicture(window->canvas(), editor_.Core.Screen, format, written);
    if (!error.empty()) {
        reportExportFailure(QString::fromStdString(error));
        return;
    }
    const bool indexed = formats[static_cast<std::size_t>(format)].EncodeIndexed != nullptr;
    if (const std::string note = indexed ? IndexedExportNote(window->bitmap()) : std::string(); !note.empty())
        ShowInfo(QString::fromStdString(written + ": " + note));
}

void MainWindow::startExecutableExport(DocumentWindow& window, const QString& target)
{
    if (xex_ == nullptr) {
        xex_ = new XexExport(QStringLiteral("64tass"), this);
        connect(xex_, &XexExport::finished, this, [this](const QString& error) {
            if (!error.isEmpty())
                reportExportFailure(error);
        });
    }
    if (xex_->isRunning()) {
        reportExportFailure(target + ": the previous executable is still being made; try again when it is done");
        return;
    }
    // The assembler runs on its own; the editor stays in the user's hands.
    const std::string error = xex_->start(window.canvas(), editor_.Core.Screen, target.toStdString());
    if (!error.empty())
        reportExportFailure(QString::fromStdString(error));
}

// Every export failure names its file first: "NAME: reason".
void MainWindow::reportExportFailure(const QString& failure)
{
    prompts_->error(this, "Export As...", "Cannot export " + failure);
}

} // namespace qw
