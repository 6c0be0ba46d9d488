#pragma once

#include <QWidget>

namespace qw {

// Makes a widget one of the floating tool windows (Palettes, Tools,
// Preview): a title and a close button, nothing to minimise or maximise it
// with. They belong to the main window and go with it; minimised on its own,
// a tool window took the whole program out of sight under some window
// managers. Some of those ignore the toolkit's hints against minimising and
// honour only the window's type, so it is also marked as a torn-off tool bar,
// which they never minimise alone.
inline void MakeToolWindow(QWidget& window)
{
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.winId(); // the type goes to the native window, which this makes
    window.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
}

} // namespace qw
