#pragma once

#include "app/MainWindow.h"
#include "app/UserPrompts.h"

#include <QApplication>
#include <QTemporaryDir>

#include <deque>
#include <memory>

namespace qw::test {

// The one application object of the test program, on the offscreen platform
// unless the environment names another.
inline QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "quiltwork_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

// Answers the editor's questions from a script and records its messages.
class ScriptedPrompts : public UserPrompts {
public:
    struct SaveAnswer {
        QString FileName; // empty: the user cancels
        int FilterIndex = 0; // 0: keep the one the editor proposed
    };

    std::deque<QString> OpenAnswers;
    std::deque<SaveAnswer> SaveAnswers;
    std::deque<Answer> SaveChangesAnswers;

    QStringList Informations;
    QStringList Errors;
    int SaveChangesQuestions = 0;
    QString LastSaveFilter;
    QString LastProposedName;
    int LastProposedFilterIndex = 0;

    QString openFileName(QWidget*, const QString&, const QString&) override
    {
        if (OpenAnswers.empty())
            return {};
        QString answer = OpenAnswers.front();
        OpenAnswers.pop_front();
        return answer;
    }

    QString saveFileName(QWidget*, const QString&, const QString& proposedName, const QString& filter,
                         int& filterIndex) override
    {
        LastSaveFilter = filter;
        LastProposedName = proposedName;
        LastProposedFilterIndex = filterIndex;
        if (SaveAnswers.empty())
            return {};
        const SaveAnswer answer = SaveAnswers.front();
        SaveAnswers.pop_front();
        if (answer.FilterIndex != 0)
            filterIndex = answer.FilterIndex;
        return answer.FileName;
    }

    Answer askSaveChanges(QWidget*) override
    {
        ++SaveChangesQuestions;
        if (SaveChangesAnswers.empty())
            return Answer::Cancel;
        const Answer answer = SaveChangesAnswers.front();
        SaveChangesAnswers.pop_front();
        return answer;
    }

    void information(QWidget*, const QString&, const QString& text) override { Informations << text; }
    void error(QWidget*, const QString&, const QString& text) override { Errors << text; }
};

// A main window of its own, with a private program folder (for qwk.ini) and
// scripted answers to its questions.
struct EditorFixture {
    QTemporaryDir programFolder;
    std::unique_ptr<MainWindow> window;
    ScriptedPrompts* prompts = nullptr;

    EditorFixture()
    {
        TestApplication();
        window = std::make_unique<MainWindow>(programFolder.path());
        auto owned = std::make_unique<ScriptedPrompts>();
        prompts = owned.get();
        window->setPrompts(std::move(owned));
        window->resize(1280, 900);
        window->show();
    }
};

} // namespace qw::test
