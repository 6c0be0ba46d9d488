#include "app/NewImageState.h"

#include <array>

namespace qw {
namespace {

struct Choice {
    PictureType Type;
    int Width;
    int Height;
    const char* FileFormat;
    int Memory;
};

constexpr std::array<Choice, NewImageState::InterlacedItemCount> InterlacedChoices = {{
    {inp, 160, 200, "INP, QWF", 16004},
    {raw, 160, 192, "RAW, MCP", 15372},
    {hip, 160, 200, "HIP", 16009},
    {cin, 160, 192, "CIN", 16384},
    {rip, 160, 238, "RIP", 19049},
    {pzm, 80, 192, "ILC, PZM", 15360},
}};

constexpr std::array<Choice, NewImageState::PlainItemCount> PlainChoices = {{
    {mic, 160, 192, "MIC", 7684},
    {gr9, 80, 192, "GR9", 7680},
    {g10, 80, 192, "G10", 7689},
    {g11, 80, 192, "G11", 7680},
    {plm, 80, 96, "APC, PLM", 7680},
}};

const Choice* CurrentChoice(const NewImageState& state)
{
    if (state.Interlace)
        return state.InterlacedItem >= 0 && state.InterlacedItem < NewImageState::InterlacedItemCount
                   ? &InterlacedChoices[state.InterlacedItem]
                   : nullptr;
    return state.PlainItem >= 0 && state.PlainItem < NewImageState::PlainItemCount ? &PlainChoices[state.PlainItem]
                                                                                    : nullptr;
}

} // namespace

NewImageStatus Status(const NewImageState& state)
{
    NewImageStatus status;
    if (const Choice* choice = CurrentChoice(state)) {
        status.Width = choice->Width;
        status.Height = choice->Height;
        status.FileFormat = choice->FileFormat;
        status.Memory = choice->Memory;
    }
    return status;
}

PictureType SelectedType(const NewImageState& state)
{
    const Choice* choice = CurrentChoice(state);
    return choice != nullptr ? choice->Type : mic;
}

void SetNewImageType(NewImageState& state, int type)
{
    type &= 0x7F;
    auto interlaced = [&](int item) {
        state.Interlace = true;
        state.InterlacedItem = item;
    };
    auto plain = [&](int item) {
        state.Interlace = false;
        state.PlainItem = item;
    };
    switch (type) {
    case mic: plain(0); break;
    case inp:
    case qwf: interlaced(0); break;
    case raw:
    case mcp: interlaced(1); break;
    case hip: interlaced(2); break;
    case cin: interlaced(3); break;
    case rip: interlaced(4); break;
    case pzm: interlaced(5); break;
    case gr9: plain(1); break;
    case g10: plain(2); break;
    case g11: plain(3); break;
    case plm: plain(4); break;
    default: break; // gr8 and values from 14 on
    }
}

} // namespace qw
