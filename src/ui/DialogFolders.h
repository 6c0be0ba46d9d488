#pragma once

#include <QString>

#include <array>
#include <string>

namespace qw {

// The folder each file dialog starts in. At first that is the folder the
// editor was started from (the home folder when that is the root), never the
// program's own; after that each dialog starts where it was last used, so
// that saving elsewhere does not move where pictures are opened from.
class DialogFolders {
public:
    enum class Dialog { Open, Save, Export, Import };

    explicit DialogFolders(const QString& startFolder);

    // The start folder a freshly started editor uses: the working folder.
    static QString StartFolder();

    const QString& folderOf(Dialog dialog) const { return folders_[static_cast<std::size_t>(dialog)]; }
    // Where a dialog that writes a document starts: the folder of the file
    // the document came from or was saved to, so that saving it writes that
    // file; for a picture no file holds yet, where the dialog was last used.
    QString folderOf(Dialog dialog, const std::string& documentFile) const;
    // A file was opened or written through the dialog (or, for Open, named
    // on the command line): the dialog starts in its folder next time.
    void used(Dialog dialog, const QString& file);

private:
    std::array<QString, 4> folders_;
};

} // namespace qw
