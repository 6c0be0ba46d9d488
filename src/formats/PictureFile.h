#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qw {

// No reader looks further into a file than this; the rest of a longer file is
// never read, so an oversized file costs no more than a normal one.
inline constexpr std::size_t MaxPictureFileRead = 256 * 1024;

// The extension of the last path component, with its dot, or empty.
std::string ExtensionOf(const std::string& fileName);

// Replaces the extension of the last path component, or appends one.
std::string ChangeFileExt(const std::string& fileName, const std::string& extension);

} // namespace qw
