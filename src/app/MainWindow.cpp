#include "app/MainWindow.h"

#include "app/CommandTable.h"
#include "ui/document/DocumentWindow.h"
#include "app/EffectCommands.h"
#include "ui/FocusAfterDialogs.h"
#include "ui/view/PreviewWindow.h"
#include "ui/PromptDialogs.h"
#include "app/SettingsFile.h"
#include "ui/edit/ToolsWindow.h"
#include "ui/palette/PalettesWindow.h"
#include "edit/ClipboardPicture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <algorithm>
#include <functional>
#include <optional>
#include <QToolBar>

namespace qw {

MainWindow::MainWindow(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), prompts_(std::make_unique<PromptDialogs>())
{
    setWindowTitle(Caption);
    setMinimumSize(500, 500);
    setAcceptDrops(true);
    editor_.ProgramPath = programFolder.toStdString();
    editor_.SettingsPath = SettingsFilePath(editor_.ProgramPath);
    editor_.Core.Settings = LoadSettings(editor_.SettingsPath);
    BuildStartupPalette(editor_.Core.ThePalette, editor_.Core.Settings);

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);

    createActions();
    createMenus();
    createToolBar();
    createStatusBar();

    palettes_ = new PalettesWindow(*this, this);
    preview_ = new PreviewWindow(*this, this);
    connect(this, &MainWindow::activeDocumentChanged, preview_, &PreviewWindow::refresh);
    tools_ = new ToolsWindow(*this, this);

    connectCommands();
    connectViewCommands();
    connectToolControls();
    connectPaletteCommands();
    connectEditCommands();
    effects_ = new EffectCommands(*this);
    effects_->connectActions();
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainWindow::documentActivated);
    // Paste follows the clipboard, whichever program put a picture there.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { updatePasteCommand(!documentWindows().isEmpty()); });
    setDocumentCommandsEnabled(false);
    new FocusAfterDialogs(*this, this);
}

MainWindow::~MainWindow()
{
    // The document windows go down with the frame; the frame must not follow
    // their activation while it is half destroyed.
    disconnect(mdiArea_, nullptr, this, nullptr);
    delete findChild<QObject*>(ToolControlsWatchName, Qt::FindDirectChildrenOnly);
    for (DocumentWindow* document : documentWindows())
        disconnect(document, nullptr, this, nullptr);
}

QAction* MainWindow::action(const char* name) const
{
    const auto found = actions_.find(name);
    return found != actions_.end() ? found->second : nullptr;
}

void MainWindow::setPrompts(std::unique_ptr<UserPrompts> prompts) { prompts_ = std::move(prompts); }

void MainWindow::createActions()
{
    for (const CommandSpec& item : Commands()) {
        auto* action = new QAction(QString::fromUtf8(item.Caption), this);
        action->setObjectName(item.Name);
        if (*item.Shortcut != '\0')
            action->setShortcut(QKeySequence(QString::fromUtf8(item.Shortcut), QKeySequence::PortableText));
        const QStringList hint = QString::fromUtf8(item.Hint).split('|');
        if (!hint.front().isEmpty()) {
            action->setToolTip(hint.front());
            action->setStatusTip(hint.back());
        }
        action->setCheckable(item.Checkable);
        action->setChecked(item.InitiallyChecked);
        action->setEnabled(item.InitiallyEnabled);
        action->setVisible(item.InitiallyVisible);
        actions_[item.Name] = action;
    }
}

void MainWindow::createMenus()
{
    std::function<void(QMenu*, const std::vector<MenuEntry>&)> fill = [&](QMenu* menu,
                                                                         const std::vector<MenuEntry>& entries) {
        for (const MenuEntry& entry : entries) {
            if (entry.Name == nullptr) {
                QMenu* submenu = menu->addMenu(entry.SubmenuTitle);
                submenu->setObjectName(QString(entry.SubmenuTitle) + "Menu");
                fill(submenu, entry.Submenu);
            } else if (QString(entry.Name) == "-") {
                menu->addSeparator();
            } else {
                menu->addAction(action(entry.Name));
            }
        }
    };
    for (const MenuSpec& item : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(item.Title);
        menu->setObjectName(item.ObjectName);
        fill(menu, item.Entries);
    }
    auto* windowMenu = menuBar()->findChild<QMenu*>("WindowMenu");
    connect(windowMenu, &QMenu::aboutToShow, this, &MainWindow::fillWindowMenu);
}

void MainWindow::fillWindowMenu()
{
    auto* menu = menuBar()->findChild<QMenu*>("WindowMenu");
    for (QAction* entry : menu->actions()) {
        if (entry->property("documentEntry").toBool()) {
            menu->removeAction(entry);
            entry->deleteLater();
        }
    }
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    if (!windows.isEmpty())
        menu->addSeparator()->setProperty("documentEntry", true);
    for (QMdiSubWindow* window : windows) {
        QAction* entry = menu->addAction(window->windowTitle());
        entry->setProperty("documentEntry", true);
        entry->setCheckable(true);
        entry->setChecked(window == mdiArea_->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, window] { mdiArea_->setActiveSubWindow(window); });
    }
}

void MainWindow::createToolBar()
{
    QToolBar* bar = addToolBar("Tools");
    bar->setObjectName("ToolBar");
    bar->setMovable(false);
    const QStyle* style = this->style();
    const std::pair<const char*, QStyle::StandardPixmap> buttons[] = {
        {"FileNew", QStyle::SP_FileIcon},          {"FileOpen", QStyle::SP_DialogOpenButton},
        {"FileSave", QStyle::SP_DialogSaveButton}, {"-", QStyle::SP_CustomBase},
        {"EditCut", QStyle::SP_CustomBase},        {"EditCopy", QStyle::SP_CustomBase},
        {"EditPaste", QStyle::SP_CustomBase},      {"-", QStyle::SP_CustomBase},
        {"WindowCascade", QStyle::SP_TitleBarNormalButton},
        {"WindowTileHorizontal", QStyle::SP_ToolBarHorizontalExtensionButton},
        {"WindowTileVertical", QStyle::SP_ToolBarVerticalExtensionButton},
    };
    for (const auto& [name, icon] : buttons) {
        if (QString(name) == "-") {
            bar->addSeparator();
            continue;
        }
        if (icon != QStyle::SP_CustomBase)
            action(name)->setIcon(style->standardIcon(icon));
        bar->addAction(action(name));
    }
    bar->addSeparator();

    auto addLabel = [&](const char* text) {
        auto* label = new QLabel(text, bar);
        bar->addWidget(label);
        documentControls_ << label;
    };
    addLabel("Brush Size: ");
    brushSize_ = new QSpinBox(bar);
    brushSize_->setObjectName("BrushSize");
    brushSize_->setRange(1, 3);
    brushSize_->setValue(1);
    brushSize_->findChild<QLineEdit*>()->setReadOnly(true); // only the arrows change it
    bar->addWidget(brushSize_);
    documentControls_ << brushSize_;
    bar->addSeparator();

    addLabel("Layer:");
    layerBox_ = new QComboBox(bar);
    layerBox_->setObjectName("Layer");
    layerBox_->addItems({"Both", "First", "Second"});
    bar->addWidget(layerBox_);
    documentControls_ << layerBox_;
    bar->addSeparator();

    bar->addAction(action("ViewGrid"));
    bar->addSeparator();

    addLabel("Zoom:");
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setObjectName("ZoomFactor");
    zoomBox_->addItems({"100%", "200%", "400%", "800%", "1600%", "3200%"});
    bar->addWidget(zoomBox_);
    documentControls_ << zoomBox_;
}

void MainWindow::createStatusBar()
{
    const int widths[3] = {300, 100, 800};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(statusBar());
        panels_[i]->setObjectName(QString("StatusPanel%1").arg(i));
        panels_[i]->setMinimumWidth(widths[i]);
        panels_[i]->setFrameShape(QFrame::StyledPanel);
        if (i > 0)
            panels_[i]->setAlignment(Qt::AlignCenter);
        statusBar()->addWidget(panels_[i], i == 2 ? 1 : 0);
    }
}

QString MainWindow::statusText(int panel) const { return panels_[panel]->text(); }
void MainWindow::setStatusText(int panel, const QString& text) { panels_[panel]->setText(text); }

bool MainWindow::event(QEvent* event)
{
    // The long part of a hint goes to the first panel rather than over the bar.
    if (event->type() == QEvent::StatusTip) {
        panels_[0]->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::connectCommands()
{
    auto on = [this](const char* name, auto slot) { connect(action(name), &QAction::triggered, this, slot); };
    on("FileNew", &MainWindow::newPicture);
    on("FileOpen", &MainWindow::openFromDialog);
    on("FileSave", &MainWindow::save);
    on("FileSaveAs", qOverload<>(&MainWindow::saveAs));
    on("FileImport", &MainWindow::importIndexedPicture);
    on("FileExportAs", &MainWindow::exportAs);
    on("EditUndo", &MainWindow::undo);
    on("EditRedo", &MainWindow::redo);
    on("FileClose", [this] {
        if (QMdiSubWindow* window = mdiArea_->activeSubWindow())
            window->close();
    });
    on("FileExit", [this] { close(); });
    on("WindowCascade", [this] { mdiArea_->cascadeSubWindows(); });
    on("WindowTileHorizontal", [this] { mdiArea_->tileSubWindows(); });
    on("WindowTileVertical", [this] { mdiArea_->tileSubWindows(); });
    on("WindowArrangeAll", [this] { mdiArea_->tileSubWindows(); });
    on("WindowMinimizeAll", [this] {
        for (QMdiSubWindow* window : mdiArea_->subWindowList())
            window->showMinimized();
    });
    on("ImageInformation", [this] {
        if (DocumentWindow* window = activeDocumentWindow())
            ShowInfo(QString("The number of unique colors used in this image is %1.")
                         .arg(CountImageColors(editor_.Core.Grid, window->bitmap())));
    });
    on("HelpAbout", [this] {
        prompts_->information(this, "About", QString(Caption) + "\n\nA picture editor and converter for the bitmap "
                                                                "graphics modes of the Atari 8-bit computers.");
    });
}

void MainWindow::updatePasteCommand(bool documentOpen)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    action("EditPaste")->setEnabled(documentOpen && data != nullptr && HoldsPicture(*data));
}

void MainWindow::setDocumentCommandsEnabled(bool enabled)
{
    for (const char* name : {"FileSave", "FileSaveAs", "FileExportAs", "ViewGrid"})
        action(name)->setEnabled(enabled);
    for (const char* name : {"EditCut", "EditCopy", "EditSelectNone"})
        action(name)->setEnabled(false);
    if (!enabled)
        for (const char* name : {"EditUndo", "EditRedo"})
            action(name)->setEnabled(false);
    updatePasteCommand(enabled);
    for (const char* menu : {"EditMenu", "ImageMenu", "EffectsMenu"})
        menuBar()->findChild<QMenu*>(menu)->menuAction()->setVisible(enabled);
    menuBar()->findChild<QMenu*>("ToolbarsMenu")->setEnabled(enabled);
    for (QWidget* control : documentControls_)
        control->setEnabled(enabled);
    if (!enabled) {
        // The greyed controls show their start state, not the last document's.
        brushSize_->setValue(1);
        layerBox_->setCurrentIndex(0);
        zoomBox_->setCurrentIndex(0);
        action("ViewGrid")->setChecked(false);
        action("fxRepeat")->setVisible(false);
        effects_->forgetLastEffect();
        setStatusText(1, {});
        setStatusText(2, {});
        for (QWidget* window : toolWindows())
            window->hide();
    }
}

QList<QWidget*> MainWindow::toolWindows() const { return {palettes_, tools_, preview_}; }

DocumentWindow* MainWindow::activeDocumentWindow() const
{
    QMdiSubWindow* window = mdiArea_->activeSubWindow();
    return window != nullptr ? qobject_cast<DocumentWindow*>(window->widget()) : nullptr;
}

QList<DocumentWindow*> MainWindow::documentWindows() const
{
    QList<DocumentWindow*> windows;
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        if (auto* document = qobject_cast<DocumentWindow*>(window->widget()))
            windows << document;
    return windows;
}

void MainWindow::ShowInfo(const QString& text) { prompts_->information(this, "Atari Quiltwork", text); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Every changed document is asked first; a Cancel (or a save that
    // wrote nothing) stops the exit before any window has closed.
    const QList<DocumentWindow*> documents = documentWindows();
    std::optional<UserPrompts::Answer> forTheRest;
    for (qsizetype i = 0; i < documents.size(); ++i) {
        const bool othersToAsk = std::any_of(documents.begin() + i + 1, documents.end(),
                                             [](DocumentWindow* other) { return other->record().Modified; });
        if (!documents[i]->settleChanges(othersToAsk, forTheRest)) {
            for (DocumentWindow* asked : documents)
                asked->forgetSettlement();
            event->ignore();
            return;
        }
    }
    mdiArea_->closeAllSubWindows();
    if (!mdiArea_->subWindowList().isEmpty()) {
        event->ignore(); // a document asked to stay open
        return;
    }
    const std::string error = SaveSettings(editor_.SettingsPath, editor_.Core.Settings);
    if (!error.empty())
        prompts_->error(this, Caption, QString::fromStdString(error));
    event->accept();
}

} // namespace qw
