#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace qw {

// The questions and messages the editor puts to its user. The editor asks
// through this interface so that tests can answer in the user's place.
class UserPrompts {
public:
    // SaveAll and DiscardAll answer for every changed document still to be
    // asked about as the program closes.
    enum class Answer { Yes, No, Cancel, SaveAll, DiscardAll };

    virtual ~UserPrompts() = default;

    // A file to open, or empty when the user cancels.
    virtual QString openFileName(QWidget* parent, const QString& folder, const QString& filter) = 0;

    // An indexed picture to import, or empty when the user cancels; on
    // return filterIndex (counted from 1) is the filter chosen.
    virtual QString importFileName(QWidget* parent, const QString& folder, const QString& filter, int& filterIndex) = 0;

    // A file to save to, or empty when the user cancels; filterIndex (counted
    // from 1) is the filter shown first and, on return, the one chosen.
    virtual QString saveFileName(QWidget* parent, const QString& folder, const QString& proposedName,
                                 const QString& filter, int& filterIndex) = 0;

    // A file to export to, asked as saveFileName asks but under the title
    // "Export As..."; tests answer it as they answer saveFileName.
    virtual QString exportFileName(QWidget* parent, const QString& folder, const QString& proposedName,
                                   const QString& filter, int& filterIndex)
    {
        return saveFileName(parent, folder, proposedName, filter, filterIndex);
    }

    // An existing file to read, or empty when the user cancels. The dialog
    // starts at startPath; a name typed without extension gets defaultSuffix.
    virtual QString existingFileName(QWidget* parent, const QString& startPath, const QString& filter,
                                     const QString& defaultSuffix) = 0;

    // Whether to save the changes of the document named before it closes;
    // with othersToAsk (the program closes and more documents have changes)
    // the user may also answer for all of them.
    virtual Answer askSaveChanges(QWidget* parent, const QString& documentName, bool othersToAsk) = 0;

    // Whether the files named, which exist, may be replaced by a write the
    // user started under the caption; No writes nothing.
    virtual bool askReplace(QWidget* parent, const QString& caption, const QStringList& existingFiles) = 0;

    // A yes-or-no question about a change the user asked for; No leaves the
    // picture as it was.
    virtual bool askYesNo(QWidget* parent, const QString& caption, const QString& question) = 0;

    virtual void information(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& caption, const QString& text) = 0;
};

} // namespace qw
