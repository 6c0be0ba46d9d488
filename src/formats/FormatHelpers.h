#pragma once

#include "core/ByteSource.h"
#include "core/DocumentRecord.h"
#include "core/PictureBitmap.h"
#include "core/PictureKind.h"
#include "core/ScreenMemory.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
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
