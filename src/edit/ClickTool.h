#pragma once

#include "edit/PictureTool.h"

namespace qw {

// The flood fill and the dropper: they act once, on the click, at the
// column and row where the button came up; pressing and moving do nothing.
class ClickTool : public PictureTool {
public:
    using Action = void (*)(Canvas& canvas, QPoint at);

    explicit ClickTool(Action action) : action_(action) {}

    void click(Canvas& canvas, QPoint at) override { action_(canvas, at); }

private:
    Action action_;
};

} // namespace qw
