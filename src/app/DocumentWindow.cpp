#include "app/DocumentWindow.h"

#include "app/MainWindow.h"
#include "app/PictureView.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace qw {
namespace {

constexpr int ZoomFactors[] = {1, 2, 4, 8, 16, 32};

} // namespace

DocumentWindow::DocumentWindow(MainWindow& main, int tag, QWidget* parent)
    : QWidget(parent), main_(main), tag_(tag), view_(new PictureView(*this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(view_);
}

DocumentWindow::~DocumentWindow() = default;

DocumentRecord& DocumentWindow::record() const { return main_.editor().Core.Documents[tag_]; }

void DocumentWindow::FormKeyPress(QChar key)
{
    if (key == '*' || key == '+' || key == '-')
        zoom(key);
}

void DocumentWindow::zoom(QChar key)
{
    DocumentRecord& doc = record();
    const int current = doc.Zoom;
    int next = current;
    if (key == '*')
        next = ZoomFactors[std::clamp(main_.zoomBox()->currentIndex(), 0, 5)];
    else if (key == '+') {
        if (current == 32)
            return;
        next = current * 2;
    } else {
        if (current == 1)
            return;
        next = current / 2;
    }
    doc.PrevZoom = static_cast<std::uint8_t>(current);
    doc.Zoom = static_cast<std::uint8_t>(next);
    SetZoomFactor();
    view_->ImageCenter(false);
    main_.editor().Tools.ButtonDown = false;
}

void DocumentWindow::SetZoomFactor()
{
    for (int i = 0; i < 6; ++i)
        if (ZoomFactors[i] == record().Zoom) {
            QSignalBlocker quiet(main_.zoomBox());
            main_.zoomBox()->setCurrentIndex(i);
        }
}

void DocumentWindow::fitWindowToPicture() { view_->ImageCenter(true); }

void DocumentWindow::hideMarker() { view_->hideMarker(); }

bool DocumentWindow::canUndo() const { return false; }
bool DocumentWindow::canRedo() const { return false; }

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    if (record().Modified) {
        switch (main_.prompts().askSaveChanges(this)) {
        case UserPrompts::Answer::Cancel: event->ignore(); return;
        case UserPrompts::Answer::Yes: main_.SaveAsFromWindow(this); break;
        case UserPrompts::Answer::No: break;
        }
    }
    event->accept();
    emit closed();
}

void DocumentWindow::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() == 1)
        FormKeyPress(text.front());
    else
        QWidget::keyPressEvent(event);
}

void DocumentWindow::wheelEvent(QWheelEvent* event)
{
    FormKeyPress(event->angleDelta().y() > 0 ? '+' : '-');
    event->accept();
}

} // namespace qw
