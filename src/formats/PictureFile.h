#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qw {

// No reader looks further into a file than this; the rest of a longer file is
// never read, so an oversized file costs no more than a normal one.
inline constexpr std::size_t MaxPictureFileRead = 256 * 1024;

// Reads the start of a file, at most `limit` bytes. Returns an empty string on
// success, otherwise the reason in words.
std::string ReadPictureFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                            std::size_t limit = MaxPictureFileRead);

// Writes a file beside its target and renames it into place, so a failed
// write leaves any existing file untouched. Empty string on success.
std::string WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The extension of the last path component, with its dot, or empty.
std::string ExtensionOf(const std::string& fileName);

// Replaces the extension of the last path component, or appends one.
std::string ChangeFileExt(const std::string& fileName, const std::string& extension);

} // namespace qw
