#pragma once

namespace qw {

struct AppState;

// Renders the screen memory into the active picture bitmap: every column gets
// its pixel value and the colour that value shows with the document's colours.
void Bitmapa(AppState& state);

} // namespace qw
