#pragma once

#include "core/PictureBitmap.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qw {

struct DocumentRecord;

// What undo keeps of a document: its picture bitmap, all four bytes of every
// pixel, and its two colour tables.
using SnapshotBytes = std::vector<std::uint8_t>;

// A 32-bit bitmap file (bottom-up rows, no compression) followed by the 16
// bytes of Colors1 and the 16 of Colors2.
SnapshotBytes EncodeSnapshot(const PictureBitmap& bitmap, const DocumentRecord& record);

// Puts a snapshot back into a picture of the same size. A snapshot that is
// not one, or of a picture of another size, changes nothing and gives false.
bool DecodeSnapshot(const SnapshotBytes& bytes, PictureBitmap& bitmap, DocumentRecord& record);

// The undo history of one document: snapshots of the states before its
// changes, in a ring of 16 files so that no more than 16 ever exist and the
// oldest file is the one written next. The history owns its folder and
// removes it when it goes.
class UndoHistory {
public:
    static constexpr int RingSize = 16;

    explicit UndoHistory(std::string folder);
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Snapshot of the state before a change. An empty result means it was
    // taken; otherwise it says why not, and the change must not be made.
    std::string SaveUndo(const PictureBitmap& bitmap, const DocumentRecord& record);

    // What Undo and Redo did.
    struct Step {
        bool Moved = false;    // the position in the history changed
        bool Restored = false; // the picture was put back from its snapshot
        std::string Error;     // why nothing moved, or why the picture stayed as it was
    };

    // Back to the state before the last change; the current state is kept
    // first, so that Redo can return to it.
    Step Undo(PictureBitmap& bitmap, DocumentRecord& record);
    // Forward again to the state an Undo left.
    Step Redo(PictureBitmap& bitmap, DocumentRecord& record);

    bool canUndo() const { return UndoPos > 0; }
    bool canRedo() const { return UndoPos < RedoLimit; }

    // The file of a slot of the history.
    std::string SnapshotFile(int slot) const;

    // Slot k of the history is the file numbered UndoRing[k].
    std::array<std::uint8_t, RingSize> UndoRing;
    int UndoPos = 0;   // the slot the next snapshot goes to
    int RedoLimit = 0; // the highest UndoPos that redoing may reach

private:
    void Advance();
    Step Restore(PictureBitmap& bitmap, DocumentRecord& record);

    std::string folder_;
};

} // namespace qw
