#include "ui/DialogFolders.h"

#include <QDir>
#include <QFileInfo>

namespace qw {

DialogFolders::DialogFolders(const QString& startFolder) { folders_.fill(startFolder); }

QString DialogFolders::StartFolder()
{
    const QString working = QDir::currentPath();
    return working.isEmpty() || QDir(working).isRoot() ? QDir::homePath() : working;
}

QString DialogFolders::folderOf(Dialog dialog, const std::string& documentFile) const
{
    // A new picture's name ("image0") names no folder; every road that gives
    // a document a file (Open, the command line, a drop, a conversion, Save)
    // gives it a whole path.
    const QFileInfo file(QString::fromStdString(documentFile));
    return file.isAbsolute() ? file.absolutePath() : folderOf(dialog);
}

void DialogFolders::used(Dialog dialog, const QString& file)
{
    folders_[static_cast<std::size_t>(dialog)] = QFileInfo(file).absolutePath();
}

} // namespace qw
