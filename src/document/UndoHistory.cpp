#include "document/UndoHistory.h"

#include "core/DocumentRecord.h"
#include "core/LineRegisters.h"
#include "core/LocalFiles.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <numeric>

namespace qw {
namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t PixelOffset = FileHeaderSize + InfoHeaderSize;
constexpr std::size_t ColorTablesSize = 32;
// The most a snapshot holds after its pixels: the colour tables and the line register tables.
constexpr std::size_t LongestTail = ColorTablesSize + LineTablesBytes;

void Put16(SnapshotBytes& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(SnapshotBytes& bytes, std::uint32_t value)
{
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

std::uint32_t Get16(const SnapshotBytes& bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }

std::uint32_t Get32(const SnapshotBytes& bytes, std::size_t at)
{
    return Get16(bytes, at) | Get16(bytes, at + 2) << 16;
}

std::size_t PixelBytes(const PictureBitmap& bitmap)
{
    return static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height()) * 4;
}

// A pixel is already in the byte order of a 32-bit bitmap file: blue, green,
// red, then the byte that such files leave free, here the pixel value.
void PutPixel(SnapshotBytes& bytes, PictureBitmap::Pixel pixel) { Put32(bytes, pixel); }

} // namespace

SnapshotBytes EncodeSnapshot(const PictureBitmap& bitmap, const DocumentRecord& record)
{
    const std::size_t pixels = PixelBytes(bitmap);
    SnapshotBytes bytes;
    bytes.reserve(PixelOffset + pixels + ColorTablesSize + record.LineRegisters.size());
    bytes.push_back('B');
    bytes.push_back('M');
    Put32(bytes, static_cast<std::uint32_t>(PixelOffset + pixels)); // size of the bitmap file alone
    // The field the format reserves for its writer: how many bytes of line
    // register tables follow the colour tables.
    Put32(bytes, static_cast<std::uint32_t>(record.LineRegisters.size()));
    Put32(bytes, PixelOffset);
    Put32(bytes, InfoHeaderSize);
    Put32(bytes, static_cast<std::uint32_t>(bitmap.width()));
    Put32(bytes, static_cast<std::uint32_t>(bitmap.height())); // positive: the bottom row comes first
    Put16(bytes, 1);                                           // planes
    Put16(bytes, 32);                                          // bits per pixel
    Put32(bytes, 0);                                           // no compression
    Put32(bytes, static_cast<std::uint32_t>(pixels));
    for (int i = 0; i < 4; ++i)
        Put32(bytes, 0); // resolution and palette: none
    for (int y = bitmap.height() - 1; y >= 0; --y)
        for (int x = 0; x < bitmap.width(); ++x)
            PutPixel(bytes, bitmap.row(y)[x]);
    bytes.insert(bytes.end(), record.Colors1.begin(), record.Colors1.end());
    bytes.insert(bytes.end(), record.Colors2.begin(), record.Colors2.end());
    bytes.insert(bytes.end(), record.LineRegisters.begin(), record.LineRegisters.end());
    return bytes;
}

bool DecodeSnapshot(const SnapshotBytes& bytes, PictureBitmap& bitmap, DocumentRecord& record)
{
    if (bytes.size() < PixelOffset || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const std::uint32_t offset = Get32(bytes, 10);
    // Only what EncodeSnapshot writes: bottom-up, 32 bits, no compression,
    // and the size of the picture it goes back into.
    if (Get32(bytes, 14) < InfoHeaderSize || Get16(bytes, 28) != 32 || Get32(bytes, 30) != 0 ||
        Get32(bytes, 18) != static_cast<std::uint32_t>(bitmap.width()) ||
        Get32(bytes, 22) != static_cast<std::uint32_t>(bitmap.height()))
        return false;
    // Compared by subtraction, so that no offset from the file can wrap a sum around.
    const std::size_t pixels = PixelBytes(bitmap);
    if (offset < PixelOffset || offset > bytes.size() || bytes.size() - offset < pixels + ColorTablesSize)
        return false;
    const std::uint32_t lineTableBytes = Get32(bytes, 6);
    if ((lineTableBytes != 0 && lineTableBytes != LineTablesBytes) ||
        bytes.size() - offset - pixels < ColorTablesSize + lineTableBytes)
        return false;
    std::size_t at = offset;
    for (int row = 0; row < bitmap.height(); ++row) {
        PictureBitmap::Pixel* out = bitmap.row(bitmap.height() - 1 - row);
        for (int x = 0; x < bitmap.width(); ++x, at += 4)
            out[x] = Get32(bytes, at);
    }
    const auto tail = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    std::copy_n(tail, 16, record.Colors1.begin());
    std::copy_n(tail + 16, 16, record.Colors2.begin());
    record.LineRegisters.assign(tail + ColorTablesSize, tail + ColorTablesSize + lineTableBytes);
    return true;
}

UndoHistory::UndoHistory(std::string folder) : folder_(std::move(folder))
{
    std::iota(undoRing_.begin(), undoRing_.end(), std::uint8_t{0});
}

UndoHistory::~UndoHistory()
{
    if (!folder_.empty())
        QDir(QString::fromStdString(folder_)).removeRecursively();
}

std::string UndoHistory::SnapshotFile(int slot) const
{
    return folder_ + "/~qwkundo" + std::to_string(undoRing_[static_cast<std::size_t>(slot)]) + ".tmp";
}

void UndoHistory::Advance()
{
    ++undoPos_;
    if (undoPos_ >= RingSize) {
        // The oldest snapshot's file becomes the slot written next.
        std::rotate(undoRing_.begin(), undoRing_.begin() + 1, undoRing_.end());
        undoPos_ = RingSize - 1;
    }
}

std::string UndoHistory::checkFolder() const
{
    if (folder_.empty())
        return "there is no private folder for undo snapshots";
    if (!QDir().mkpath(QString::fromStdString(folder_)))
        return "cannot create the folder " + folder_;
    return {};
}

std::string UndoHistory::SaveUndo(const PictureBitmap& bitmap, const DocumentRecord& record)
{
    if (std::string error = checkFolder(); !error.empty())
        return error;
    const std::string file = SnapshotFile(undoPos_);
    const std::string error = WriteFileAtomically(file, EncodeSnapshot(bitmap, record));
    if (!error.empty())
        return "cannot write " + file + ": " + error;
    Advance();
    redoLimit_ = undoPos_;
    return {};
}

UndoHistory::Step UndoHistory::Restore(PictureBitmap& bitmap, DocumentRecord& record)
{
    Step step;
    if (undoPos_ == 0)
        return step;
    --undoPos_;
    step.Moved = true;
    const std::string file = SnapshotFile(undoPos_);
    QFile in(QString::fromStdString(file));
    // Never more than a snapshot of this picture takes, and one byte to spare.
    const qint64 expected = static_cast<qint64>(PixelOffset + PixelBytes(bitmap) + LongestTail);
    SnapshotBytes bytes;
    if (in.open(QIODevice::ReadOnly)) {
        bytes.resize(static_cast<std::size_t>(expected) + 1);
        const qint64 count = in.read(reinterpret_cast<char*>(bytes.data()), expected + 1);
        bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    }
    step.Restored = DecodeSnapshot(bytes, bitmap, record);
    if (!step.Restored)
        step.Error = "the undo snapshot " + file + " is missing or damaged";
    return step;
}

UndoHistory::Step UndoHistory::Undo(PictureBitmap& bitmap, DocumentRecord& record)
{
    if (!canUndo())
        return {};
    if (undoPos_ == redoLimit_) {
        // The current state has no snapshot yet: keep it one slot above the
        // position Undo returns to, for a later Redo.
        if (std::string error = SaveUndo(bitmap, record); !error.empty())
            return {false, false, std::move(error)};
        --undoPos_;
        --redoLimit_;
    }
    return Restore(bitmap, record);
}

UndoHistory::Step UndoHistory::Redo(PictureBitmap& bitmap, DocumentRecord& record)
{
    if (!canRedo())
        return {};
    Advance();
    Advance();
    return Restore(bitmap, record);
}

} // namespace qw
