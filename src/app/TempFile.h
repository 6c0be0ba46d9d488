#pragma once

#include <QString>

namespace qw {

// A name for a scratch file in folder that no other file has, ending in
// extension (with its dot, for example ".~bmp"); empty when the folder
// cannot be written. Each call reserves a "~XXXXXX.tmp" file of the same base
// name, which stays for the rest of the run, so that no later call hands out
// the same name; with the extension ".tmp" the reserved file itself is the
// answer.
QString GetTempFile(const QString& folder, const QString& extension);

} // namespace qw
