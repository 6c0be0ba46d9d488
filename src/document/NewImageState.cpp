#include "document/NewImageState.h"

#include "core/ScreenMemory.h"
#include "formats/PictureKinds.h"

namespace qw {
namespace {

// The kind that describes the dialog's current item, or nullptr when no item is chosen.
const PictureKind* CurrentChoice(const NewImageState& state)
{
    const int item = state.Interlace ? state.InterlacedItem : state.PlainItem;
    for (const PictureKind& kind : Kinds())
        if (kind.NewImage.Interlaced == state.Interlace && kind.NewImage.Item == item &&
            kind.NewImage.FileFormat != nullptr)
            return &kind;
    return nullptr;
}

} // namespace

NewImageStatus Status(const NewImageState& state)
{
    NewImageStatus status;
    if (const PictureKind* choice = CurrentChoice(state)) {
        status.Width = choice->DisplayWidth;
        status.Height = choice->DisplayHeight;
        status.FileFormat = choice->NewImage.FileFormat;
        status.Memory = choice->NewImage.Memory;
        if (choice->Type == PictureType::Mic) {
            status.Height = state.MicLines;
            status.Memory += (state.MicLines - choice->Geometry.Height) * BytesPerLine;
        }
    }
    return status;
}

std::vector<std::string> NewImageItems(bool interlaced)
{
    std::vector<std::string> items;
    for (const PictureKind& kind : Kinds()) {
        const NewImageEntry& entry = kind.NewImage;
        if (entry.Interlaced != interlaced || entry.FileFormat == nullptr)
            continue;
        if (items.size() <= static_cast<std::size_t>(entry.Item))
            items.resize(static_cast<std::size_t>(entry.Item) + 1);
        items[static_cast<std::size_t>(entry.Item)] = entry.Caption;
    }
    return items;
}

PictureType SelectedType(const NewImageState& state)
{
    const PictureKind* choice = CurrentChoice(state);
    return choice != nullptr ? choice->Type : PictureType::Mic;
}

int SelectedLines(const NewImageState& state)
{
    const PictureType type = SelectedType(state);
    return type == PictureType::Mic ? state.MicLines : KindOf(type).Geometry.Height;
}

void SetNewImageType(NewImageState& state, PictureType type)
{
    const PictureKind* kind = FindKind(type);
    if (kind == nullptr)
        return; // Gr8 has no entry
    state.Interlace = kind->NewImage.Interlaced;
    (state.Interlace ? state.InterlacedItem : state.PlainItem) = kind->NewImage.Item;
}

} // namespace qw
