#include "formats/PictureFile.h"

namespace qw {

std::string ExtensionOf(const std::string& fileName)
{
    const std::size_t slash = fileName.find_last_of('/');
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return fileName.substr(dot);
}

std::string ChangeFileExt(const std::string& fileName, const std::string& extension)
{
    const std::string current = ExtensionOf(fileName);
    return fileName.substr(0, fileName.size() - current.size()) + extension;
}

} // namespace qw
