#pragma once

#include "core/PictureBitmap.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qw {

struct DocumentRecord;

// What undo keeps of a document: its picture bitmap, all four bytes of every
// pixel, its two colour tables and its line register tables.
using SnapshotBytes = std::vector<std::uint8_t>;

// A 32-bit bitmap file (bottom-up rows, no compression) followed by the 16
// bytes of Colors1 and the 16 of Colors2, then the 1024 bytes of
// LineRegisters when the picture has them, as the bitmap file's reserved
// field says.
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

    // Whether a snapshot can be kept at all (the history's folder exists or
    // can be made): empty when it can, otherwise why not, and no change may
    // begin.
    std::string checkFolder() const;
    // Snapshot of the state before a change. An empty result means it was
    // taken; otherwise it says why not, and the change must not be kept.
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

    bool canUndo() const { return undoPos_ > 0; }
    bool canRedo() const { return undoPos_ < redoLimit_; }

    // The slot the next snapshot goes to, and the file of a slot.
    int position() const { return undoPos_; }
    std::string SnapshotFile(int slot) const;

private:
    void Advance();
    Step Restore(PictureBitmap& bitmap, DocumentRecord& record);

    std::string folder_;
    // Slot k of the history is the file numbered undoRing_[k].
    std::array<std::uint8_t, RingSize> undoRing_;
    int undoPos_ = 0;   // the slot the next snapshot goes to
    int redoLimit_ = 0; // the highest undoPos_ that redoing may reach
};

} // namespace qw
