#include "formats/Rerender.h"

#include "core/Render.h"
#include "formats/PictureSaving.h"

#include <memory>

namespace qw {

void Rerender(Canvas& canvas)
{
    const auto screen = std::make_unique<ScreenMemory>();
    EncodeScreenMemory(canvas, *screen);
    RenderScreenMemory(canvas, *screen);
}

} // namespace qw
