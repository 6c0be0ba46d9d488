#include "app/TempFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace qw {

QString GetTempFile(const QString& folder, const QString& extension)
{
    // Only a folder crowded with names of this pattern needs a second try.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        QTemporaryFile reserved(QDir(folder).filePath("~XXXXXX.tmp"));
        reserved.setAutoRemove(false);
        if (!reserved.open())
            return {};
        const QFileInfo base(reserved.fileName());
        const QString name = base.dir().filePath(base.completeBaseName() + extension);
        if (name == reserved.fileName() || !QFileInfo::exists(name))
            return name;
    }
    return {};
}

} // namespace qw
