#pragma once

#include "core/PictureBitmap.h"
#include "document/NewImageState.h"

#include <memory>
#include <string>
#include <vector>

namespace qw {

struct AppState;

enum class OpenStatus {
    Ready,         // a record is set up; the caller makes the bitmap and finishes
    Refused,       // a reader refused the file
    Unreadable,    // the file exists but could not be read
    UnknownFormat, // no reader for the extension
    PcPicture,     // a BMP, GIF, PNG or JPEG picture: the remap's road
    NotIndexed,    // an imported picture that is not 8 bits per pixel
};

struct PreparedDocument {
    OpenStatus Status = OpenStatus::Ready;
    int Index = 0;
    bool Loaded = false; // a file was read, so the screen memory is to be rendered
    std::string Caption; // for a failure: the caption of the box that tells the user
    std::string Message; // and what it says
    // For a file that opened: what of it the picture does not keep, if
    // anything, for a box with Caption; empty when it keeps everything.
    std::string Note;
};

// A failed opening: no record is taken, the spare one stays spare.
PreparedDocument OpenFailure(const AppState& state, OpenStatus status, std::string caption, std::string message);

// The steps of opening that need no window: takes the spare record, applies
// the defaults of the New Image choice, reads the file when it exists
// (dispatching by extension), and sets the record's geometry. On success the
// New Image choice describes the new document.
PreparedDocument PrepareDocument(AppState& state, NewImageState& newImage, const std::string& fileName);

// The same steps for a file whose bytes are already in memory; the name
// only chooses the reader by its extension.
PreparedDocument PrepareDocumentFromBytes(AppState& state, NewImageState& newImage, const std::string& fileName,
                                          std::vector<std::uint8_t> bytes);

// Makes a document the active one: its bitmap takes the size of its record
// and the colour grid is built for its kind and colours.
void ActivateDocument(AppState& state, int index, PictureBitmap& bitmap);

// The steps after the window exists: keeps a spare record, activates the
// document, fills the bitmap with the colour of cell (0, 0) and renders the
// file that was read.
void FinishDocument(AppState& state, const PreparedDocument& prepared, PictureBitmap& bitmap);

// A document without a window, for the command-line tool and the tests.
struct OpenedPicture {
    PreparedDocument Prepared;
    std::unique_ptr<PictureBitmap> Bitmap; // null unless Prepared.Status is Ready
};

OpenedPicture OpenPicture(AppState& state, NewImageState& newImage, const std::string& fileName);

} // namespace qw
