#include "edit/PictureTools.h"

#include "edit/ClickTool.h"
#include "edit/FillRegion.h"
#include "edit/FloatingPaste.h"
#include "edit/PaintBrush.h"
#include "edit/PickColor.h"
#include "edit/RubberBandShape.h"
#include "edit/SelectionMarquee.h"

namespace qw {

PictureTools::PictureTools(ToolState& tools, Selection& selection) : tools_(tools)
{
    byValue_[BrushTool] = std::make_unique<PaintBrush>(tools);
    byValue_[FillTool] = std::make_unique<ClickTool>(FillRegion);
    byValue_[DropperTool] = std::make_unique<ClickTool>(PickColor);
    byValue_[LineTool] = std::make_unique<RubberBandShape>(tools, RubberBandShape::Line);
    byValue_[CircleTool] = std::make_unique<RubberBandShape>(tools, RubberBandShape::Circle);
    byValue_[EllipseTool] = std::make_unique<RubberBandShape>(tools, RubberBandShape::Ellipse);
    byValue_[RectangleTool] = std::make_unique<RubberBandShape>(tools, RubberBandShape::Rectangle);
    byValue_[SelectionTool] = std::make_unique<SelectionMarquee>(selection);
    byValue_[FloatingPasteTool] = std::make_unique<FloatingPaste>(selection, tools);
}

PictureTool& PictureTools::current()
{
    // CurrentTool only ever holds a tool value; the brush stands in otherwise.
    const std::size_t value = tools_.CurrentTool;
    return *byValue_[value < byValue_.size() ? value : std::size_t{BrushTool}];
}

} // namespace qw
