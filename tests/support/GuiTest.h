#pragma once

#include "ui/document/DocumentWindow.h"
#include "app/MainWindow.h"
#include "ui/UserPrompts.h"
#include "document/NewImageState.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <deque>
#include <memory>

namespace qw::test {

// The one application object of the test program, always on the offscreen
// platform: on a desktop the tests would move the real pointer and use the
// real clipboard.
inline QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "quiltwork_tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit the toolkit's input devices, children of the
    // application, would outlive the global list they unregister from.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

// The working folder for a test's time, as when the editor is started there:
// names the editor chooses for new documents avoid the files in it.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString previous_;
};

// Answers the editor's questions from a script and records its messages.
class ScriptedPrompts : public UserPrompts {
public:
    struct SaveAnswer {
        QString FileName; // empty: the user cancels
        int FilterIndex = 0; // 0: keep the one the editor proposed
        bool TakeProposed = false; // Enter: the name the dialog starts with, in its folder
    };

    std::deque<QString> OpenAnswers;
    std::deque<SaveAnswer> SaveAnswers;
    std::deque<Answer> SaveChangesAnswers;

    QStringList Informations;
    QStringList Errors;
    int SaveChangesQuestions = 0;
    QStringList SaveChangesNames; // the document each question named
    QString LastSaveFilter;
    QString LastProposedName;
    int LastProposedFilterIndex = 0;
    QString LastExistingFileFilter;
    QString LastExistingFileStart;
    QStringList StartFolders; // the folder each Open, Save, Export or Import dialog started in

    QString openFileName(QWidget*, const QString& folder, const QString&) override
    {
        StartFolders << folder;
        if (OpenAnswers.empty())
            return {};
        QString answer = OpenAnswers.front();
        OpenAnswers.pop_front();
        return answer;
    }

    QString saveFileName(QWidget*, const QString& folder, const QString& proposedName, const QString& filter,
                         int& filterIndex) override
    {
        StartFolders << folder;
        LastSaveFilter = filter;
        LastProposedName = proposedName;
        LastProposedFilterIndex = filterIndex;
        if (SaveAnswers.empty())
            return {};
        const SaveAnswer answer = SaveAnswers.front();
        SaveAnswers.pop_front();
        if (answer.FilterIndex != 0)
            filterIndex = answer.FilterIndex;
        return answer.TakeProposed ? QDir(folder).filePath(proposedName) : answer.FileName;
    }

    // Pictures to import come from SaveAnswers' shape: a name and the filter
    // item chosen (0 counts as the first, "All indexed image types").
    std::deque<SaveAnswer> ImportAnswers;
    QString LastImportFilter;

    QString importFileName(QWidget*, const QString& folder, const QString& filter, int& filterIndex) override
    {
        StartFolders << folder;
        LastImportFilter = filter;
        if (ImportAnswers.empty())
            return {};
        const SaveAnswer answer = ImportAnswers.front();
        ImportAnswers.pop_front();
        filterIndex = answer.FilterIndex == 0 ? 1 : answer.FilterIndex;
        return answer.FileName;
    }

    // Existing files to read come from OpenAnswers too.
    QString existingFileName(QWidget* parent, const QString& startPath, const QString& filter,
                             const QString&) override
    {
        LastExistingFileFilter = filter;
        LastExistingFileStart = startPath;
        return openFileName(parent, startPath, filter);
    }

    QList<bool> SaveChangesOfferedAll; // whether each question offered Save All and Discard All

    Answer askSaveChanges(QWidget*, const QString& documentName, bool othersToAsk) override
    {
        ++SaveChangesQuestions;
        SaveChangesNames << documentName;
        SaveChangesOfferedAll << othersToAsk;
        if (SaveChangesAnswers.empty())
            return Answer::Cancel;
        const Answer answer = SaveChangesAnswers.front();
        SaveChangesAnswers.pop_front();
        return answer;
    }

    // Replacing existing files: each question is kept; answered from
    // ReplaceAnswers, or Yes once they run out.
    std::deque<bool> ReplaceAnswers;
    QList<QStringList> ReplaceQuestions;

    bool askReplace(QWidget*, const QString&, const QStringList& existingFiles) override
    {
        ReplaceQuestions << existingFiles;
        if (ReplaceAnswers.empty())
            return true;
        const bool answer = ReplaceAnswers.front();
        ReplaceAnswers.pop_front();
        return answer;
    }

    // Yes-or-no questions: each is kept; answered from YesNoAnswers, or No
    // once they run out, which changes nothing.
    std::deque<bool> YesNoAnswers;
    QStringList YesNoQuestions;

    bool askYesNo(QWidget*, const QString&, const QString& question) override
    {
        YesNoQuestions << question;
        if (YesNoAnswers.empty())
            return false;
        const bool answer = YesNoAnswers.front();
        YesNoAnswers.pop_front();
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

    // A new picture of a kind, made as the New command makes it; it becomes
    // the active document.
    DocumentWindow* newPicture(PictureType type)
    {
        SetNewImageType(window->editor().NewImage, type);
        window->OpenDocument("image" + std::to_string(window->editor().Core.Documents.size() - 1));
        return window->activeDocumentWindow();
    }
};

// Chooses the drawing colour of cell (column, row) of the colour grid, as a
// click in the Palettes window does for every kind but HIP.
inline void PickCell(AppState& core, int column, int row)
{
    DocumentRecord& doc = core.active();
    doc.SelColumn = column;
    doc.SelRow = row;
    doc.Color1 = doc.Colors1[column];
    doc.Color2 = doc.Colors2[row];
}

// Runs what the event loop has queued, the deletion of closed windows included.
inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace qw::test

namespace qw::test {

// Presses a key combination as the user would: the shortcuts see it first,
// then the widget with the keyboard focus (or the window itself).
inline void PressKeys(QWidget* window, const QKeySequence& keys)
{
    const QKeyCombination combination = keys[0];
    if (!window->isActiveWindow()) {
        window->activateWindow(); // shortcuts only reach the active window
        QCoreApplication::processEvents();
    }
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window;
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

// A key that types text, sent straight to a widget.
inline void SendKey(QWidget* target, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

// A mouse event with the left button (pressed, released, or held in a move).
inline void SendMouse(QWidget* target, QEvent::Type type, QPoint position, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(position), target->mapToGlobal(QPointF(position)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void Click(QWidget* target, QPoint position)
{
    SendMouse(target, QEvent::MouseButtonPress, position, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, position, Qt::NoButton);
}

// A colour as the toolkit's widgets and images give it back.
inline QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

// A window's title as it is shown: the changed marker "[*]" as "*" while
// the window's document has unsaved changes, otherwise nothing.
inline QString ShownTitle(const QWidget* window)
{
    return window->windowTitle().replace("[*]", window->isWindowModified() ? "*" : "");
}

} // namespace qw::test
