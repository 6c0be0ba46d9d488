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

void DialogFolders::used(Dialog dialog, const QString& file)
{
    folders_[static_cast<std::size_t>(dialog)] = QFileInfo(file).absolutePath();
}

} // namespace qw
