#pragma once

namespace qw {

// The Edit and Image commands a document runs on its selection.
enum class EditCommand { SelectAll, SelectNone, Copy, Cut, Paste, Delete, Flip, Mirror };

} // namespace qw
