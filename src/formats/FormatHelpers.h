#pragma once

#include "core/AppState.h"
#include "formats/ByteSource.h"
#include "formats/FormatTable.h"
#include "formats/ScreenMemory.h"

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
