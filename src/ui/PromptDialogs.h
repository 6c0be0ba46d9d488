#pragma once

#include "ui/UserPrompts.h"

namespace qw {

// The user's answers through the toolkit's own file dialogs and message boxes.
class PromptDialogs : public UserPrompts {
public:
    QString openFileName(QWidget* parent, const QString& folder, const QString& filter) override;
    QString importFileName(QWidget* parent, const QString& folder, const QString& filter, int& filterIndex) override;
    QString saveFileName(QWidget* parent, const QString& folder, const QString& proposedName, const QString& filter,
                         int& filterIndex) override;
    QString exportFileName(QWidget* parent, const QString& folder, const QString& proposedName, const QString& filter,
                           int& filterIndex) override;
    QString existingFileName(QWidget* parent, const QString& startPath, const QString& filter,
                             const QString& defaultSuffix) override;
    Answer askSaveChanges(QWidget* parent, const QString& documentName, bool othersToAsk) override;
    bool askReplace(QWidget* parent, const QString& caption, const QStringList& existingFiles) override;
    bool askYesNo(QWidget* parent, const QString& caption, const QString& question) override;
    void information(QWidget* parent, const QString& caption, const QString& text) override;
    void error(QWidget* parent, const QString& caption, const QString& text) override;
};

} // namespace qw
