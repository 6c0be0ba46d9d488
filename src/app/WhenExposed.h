#pragma once

#include <functional>

class QWidget;

namespace qw {

// Runs an action once a shown top-level window is on the screen: under a
// window manager, framed and placed by it. What the action places by the
// window's geometry (the floating tool windows beside the first document)
// then lands where the screen shows the window, not where it was asked to be.
void RunWhenExposed(QWidget& window, std::function<void()> action);

} // namespace qw
