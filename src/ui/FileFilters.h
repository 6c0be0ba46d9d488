#pragma once

#include "core/PictureType.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qw {

// Filters in the "description|patterns|description|patterns" form the
// editor's dialogs are described in.
extern const char* const OpenDialogFilter;
extern const char* const SaveDialogFilter;
extern const char* const ImportDialogFilter;

// The one-entry filter the Save command shows for a kind (empty for gr8).
QString SaveFilterOf(PictureType type);

// The position (counted from 1) of a kind's format in the save dialog's
// filter, and the kind whose format stands at a position ("All files" and
// positions outside the list have none).
int SaveAsIndexOf(PictureType type);
std::optional<PictureType> TypeOfSaveAsIndex(int index);

// The same filter as the toolkit's file dialogs take it, one entry per
// description: "MIC Micropaint (*.mic)".
QStringList DialogFilters(const QString& filter);

} // namespace qw
