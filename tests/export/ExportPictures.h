#pragma once

// Helpers for the export tests.
#include "support/TestPicture.h"

#include <QDir>
#include <QStringList>

namespace qw::test {

// The names of the files in a folder, sorted.
inline QStringList FilesIn(const TempFolder& folder)
{
    return QDir(QString::fromStdString(folder.path(""))).entryList(QDir::Files, QDir::Name);
}

} // namespace qw::test
