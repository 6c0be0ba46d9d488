#pragma once

#include "core/ByteSource.h"
#include "core/DocumentRecord.h"
#include "core/PictureBitmap.h"
#include "core/PictureKind.h"
#include "core/ScreenMemory.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace qw {

// Sets colour table entries from first on.
inline void SetColors(std::array<std::uint8_t, 16>& table, std::initializer_list<int> values, int first = 0)
{
    for (int value : values)
        table[first++] = static_cast<std::uint8_t>(value);
}

// Sets the first count entries to 0, step, 2 * step ...: the default ramps
// of luminances, hues and registers.
inline void SetRamp(std::array<std::uint8_t, 16>& table, int step, int count = 16)
{
    for (int n = 0; n < count; ++n)
        table[n] = static_cast<std::uint8_t>(n * step);
}

// Registers stored in hardware order (COLOR0, COLOR1, COLOR2, then COLBAK)
// into a colour table, which keeps COLBAK first.
inline void SetHardwareOrderColors(std::array<std::uint8_t, 16>& table, const std::uint8_t* block)
{
    SetColors(table, {block[3], block[0], block[1], block[2]});
}

// What a reader returns for a file it will not open, with the box that says why.
inline ReadResult Refusal(const char* caption, const char* message)
{
    ReadResult result;
    result.Width = 0;
    result.Refused = true;
    result.Caption = caption;
    result.Message = message;
    return result;
}

// A file length as the notes write it: 31120 as "31,120".
inline std::string GroupedDigits(std::size_t number)
{
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// For a kind whose files have fixed lengths: nothing when the file has one of
// them, otherwise the note that it was read from its start as the first of
// them, so that what it lacks stays empty and what it has more is not kept.
inline ReadResult NoteUnlessLayout(std::size_t fileBytes, std::initializer_list<std::size_t> layouts, const char* kind)
{
    if (std::find(layouts.begin(), layouts.end(), fileBytes) != layouts.end())
        return {};
    std::string lengths;
    for (const std::size_t length : layouts)
        lengths += (lengths.empty() ? "" : " or ") + GroupedDigits(length);
    // The names spelled out letter by letter that begin with a vowel sound.
    const std::string name = kind;
    const char* article = name == "INP" || name == "MCP" ? "an" : "a";
    ReadResult result;
    result.NoLayout = true;
    result.Caption = "Load " + name;
    result.Message = GroupedDigits(fileBytes) + " bytes is not " + article + " " + name + " layout (" + lengths +
                     " bytes); it was read from its start as one of " + GroupedDigits(*layouts.begin()) + " bytes.";
    return result;
}

// Atari executables begin with $FF $FF and a segment header: the segment's
// start and end address, little-endian, the end inclusive. The segment's
// bytes follow; more segments may come after them.
inline constexpr int SegmentHeaderBytes = 6;

struct SegmentHeader {
    int Start = 0;
    int End = 0;

    int length() const { return End - Start + 1; }
};

// Reads the mark and the first segment's header of a file read from its
// start. A file that does not begin with both gives nullopt and is back at its start.
inline std::optional<SegmentHeader> ReadExecutableHeader(ByteSource& file)
{
    std::uint8_t header[SegmentHeaderBytes] = {};
    if (file.read(header, sizeof header) == sizeof header && header[0] == 0xFF && header[1] == 0xFF)
        return SegmentHeader{header[2] | header[3] << 8, header[4] | header[5] << 8};
    file.seek(0);
    return std::nullopt;
}

// Whether a file read from its start is an executable whose first segment
// has exactly length bytes, all of them in the file. If so the file is left
// at the segment's first byte, otherwise back at its start: a header of
// another length or cut short is taken for picture bytes, as any other file.
inline bool EnterExecutableSegment(ByteSource& file, int length)
{
    const std::optional<SegmentHeader> header = ReadExecutableHeader(file);
    if (header && header->length() == length && file.remaining() >= static_cast<std::size_t>(length))
        return true;
    file.seek(0);
    return false;
}

// Reads up to count bytes into a screen buffer at an offset that the caller keeps in range.
inline std::size_t ReadInto(ByteSource& file, ScreenBuffer& buffer, int offset, int count)
{
    return file.read(buffer.data() + offset, static_cast<std::size_t>(count));
}

// Appends bytes of a screen buffer to a file image.
inline void Append(FileImage& image, const ScreenBuffer& buffer, int offset, int count)
{
    image.insert(image.end(), buffer.begin() + offset, buffer.begin() + offset + count);
}

inline void AppendColors(FileImage& image, const std::array<std::uint8_t, 16>& table, int first, int count)
{
    image.insert(image.end(), table.begin() + first, table.begin() + first + count);
}

inline void AppendFill(FileImage& image, std::size_t count, std::uint8_t value)
{
    image.insert(image.end(), count, value);
}

} // namespace qw
