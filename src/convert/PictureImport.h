#pragma once

#include <QImage>

#include <string>

namespace qw {

// How PC pictures are recognised and decoded: opened, a picture is decoded
// for the remap; imported, its palette indices are taken as Atari data.

// Whether a file is a PC picture (BMP, GIF, PNG, JPEG) by its extension.
bool IsPcPictureName(const std::string& fileName);

// Any picture the toolkit decodes, for the remap; on failure Picture is null
// and Message says why.
struct PcPictureLoad {
    QImage Picture;
    std::string Message;
};
PcPictureLoad LoadPcPicture(const std::string& fileName);

// How the Import command reads a chosen file.
enum class ImportRoute { None, Bmp, Gif, Png };

// By the filter item chosen in the dialog (2 BMP, 3 GIF, 4 PNG), otherwise
// by the file's extension; None for anything else.
ImportRoute ImportRouteFor(int filterItem, const std::string& fileName);

} // namespace qw
