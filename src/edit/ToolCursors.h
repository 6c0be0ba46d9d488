#pragma once

#include "edit/ToolState.h"

#include <QCursor>
#include <QIcon>

namespace qw {

// The mouse cursors of the picture area, numbered 1 to 8 as the tools table
// names them (3 exists but no tool uses it). Any other number gives the
// ordinary arrow.
QCursor ToolCursor(int number);

// The picture on a tool's button in the Tools window.
QIcon ToolIcon(Tool tool);

} // namespace qw
