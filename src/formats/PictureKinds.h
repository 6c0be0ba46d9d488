#pragma once

#include "core/PictureKind.h"

#include <span>
#include <string>
#include <vector>

namespace qw {

// Every picture kind the program reads and writes, one row each, in the
// order of their type numbers.
std::span<const PictureKind> Kinds();

// The row of a kind, or nullptr for gr8 and refused reads, which have none.
const PictureKind* FindKind(PictureType type);

// The row of a kind that a document or a New Image choice has; such a kind always has one.
const PictureKind& KindOf(PictureType type);

// The reader a file name's extension chooses (compared in upper case), or nullptr.
Reader ReaderForExtension(const std::string& fileName);

// The kind whose written extension (".mic", any case) the name ends with, or nullptr.
const PictureKind* KindForSaveExtension(const std::string& fileName);

// Every extension a reader is chosen by: upper case, with the dot, in the
// order of the kinds.
std::vector<std::string> ReadableExtensions();

} // namespace qw
