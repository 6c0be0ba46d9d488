#pragma once

class QWidget;

namespace qw {

// Makes a widget one of the floating tool windows (Palettes, Tools,
// Preview): a title and a close button, nothing to minimise or maximise it
// with. They belong to the main window and go with it; minimised on its own,
// a tool window took the whole program out of sight under some window
// managers. Some of those ignore the toolkit's hints against minimising and
// honour only the window's type, so it is also marked as a torn-off tool bar,
// which they never minimise alone.
void MakeToolWindow(QWidget& window);

} // namespace qw
