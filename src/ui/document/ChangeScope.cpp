#include "ui/document/ChangeScope.h"

#include "ui/document/DocumentWindow.h"

#include <utility>

namespace qw {

ChangeScope::ChangeScope(DocumentWindow& document, UndoStep undo)
    : document_(&document), undo_(undo), openingBitmap_(document.bitmap_), openingRecord_(document.record())
{
    if (undo == UndoStep::Take && !document.canKeepUndoSteps())
        document_ = nullptr;
}

ChangeScope::ChangeScope(ChangeScope&& other) noexcept
    : document_(std::exchange(other.document_, nullptr)), undo_(other.undo_),
      openingBitmap_(std::move(other.openingBitmap_)), openingRecord_(std::move(other.openingRecord_))
{
}

ChangeScope::~ChangeScope()
{
    if (isOpen())
        rollBack();
}

void ChangeScope::apply(const std::function<void(Canvas&)>& change)
{
    if (!isOpen())
        return;
    Canvas target = canvas();
    change(target);
    document_->showChange();
}

Canvas ChangeScope::canvas()
{
    document_->record().Modified = true;
    document_->showModified();
    return document_->canvas();
}

void ChangeScope::restart()
{
    if (isOpen())
        restoreOpeningState();
}

bool ChangeScope::commit()
{
    if (!isOpen())
        return false;
    if (undo_ == UndoStep::None || document_->keepUndoStep(openingBitmap_, openingRecord_)) {
        document_ = nullptr;
        return true;
    }
    rollBack();
    return false;
}

void ChangeScope::rollBack()
{
    if (!isOpen())
        return;
    restoreOpeningState();
    document_->showChange();
    document_ = nullptr;
}

void ChangeScope::restoreOpeningState()
{
    DocumentRecord& record = document_->record();
    document_->bitmap_ = openingBitmap_;
    record.Colors1 = openingRecord_.Colors1;
    record.Colors2 = openingRecord_.Colors2;
    record.LineRegisters = openingRecord_.LineRegisters;
    record.Modified = openingRecord_.Modified;
}

} // namespace qw
