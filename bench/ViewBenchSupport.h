#pragma once

// Opening, zooming and sizing a document view as a user would, for the
// benchmarks of the editor's view.

#include "support/GuiTest.h"

#include "ui/document/DocumentWindow.h"
#include "ui/view/PictureView.h"

#include <QScrollBar>

namespace qw::bench {

inline constexpr QSize ScreenView(1920, 1080);

inline DocumentWindow& OpenRipPicture(MainWindow& window)
{
    SetNewImageType(window.editor().NewImage, PictureType::Rip);
    window.OpenDocument("image0");
    return *window.activeDocumentWindow();
}

inline void ZoomTo(DocumentWindow& document, int zoom)
{
    while (document.record().Zoom < zoom)
        document.zoomBy(ZoomStep::In);
    while (document.record().Zoom > zoom)
        document.zoomBy(ZoomStep::Out);
}

// Grows the document window until its view shows exactly size pixels, with
// the scroll bars the zoom calls for.
inline bool SizeViewport(DocumentWindow& document, QSize size)
{
    QWidget* frame = document.parentWidget();
    for (int attempt = 0; attempt < 3 && document.view()->viewport()->size() != size; ++attempt)
        frame->resize(frame->size() + size - document.view()->viewport()->size());
    return document.view()->viewport()->size() == size;
}

inline void ScrollToMiddle(PictureView& view)
{
    view.setScrollPosition({view.horizontalScrollBar()->maximum() / 2, view.verticalScrollBar()->maximum() / 2});
}

} // namespace qw::bench
