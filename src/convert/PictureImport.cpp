#include "convert/PictureImport.h"

#include "convert/PictureDamage.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <span>

namespace qw {
namespace {

// A photograph is a few megabytes; a file far beyond any picture the
// decoders accept is refused before it is read into memory.
constexpr qint64 MaxPcPictureFileSize = 256LL * 1024 * 1024;

QString Suffix(const std::string& fileName) { return QFileInfo(QString::fromStdString(fileName)).suffix().toUpper(); }

} // namespace

bool IsPcPictureName(const std::string& fileName)
{
    const QString suffix = Suffix(fileName);
    return suffix == "BMP" || suffix == "GIF" || suffix == "PNG" || suffix == "JPG" || suffix == "JPEG";
}

PcPictureLoad LoadPcPicture(const std::string& fileName)
{
    const QString name = QString::fromStdString(fileName);
    if (QFileInfo(name).isDir())
        return {{}, "Cannot read " + fileName + ": it is a folder"};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, "Cannot read " + fileName + ": " + file.errorString().toStdString()};
    if (file.size() > MaxPcPictureFileSize)
        return {{}, "Cannot read " + fileName + ": the file is larger than 256 MB"};
    QByteArray data = file.readAll();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                              static_cast<std::size_t>(data.size()));
    if (IsCutShort(bytes))
        return {{}, "Cannot read " + fileName + ": " + DamagedPictureMessage};

    // The content decides, not the extension: a PNG saved as .bmp still opens.
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The decoder refuses pictures beyond its allocation limit with a vague
    // message; say plainly what is wrong.
    const QSize size = reader.size();
    const qint64 limitBytes = static_cast<qint64>(reader.allocationLimit()) * 1024 * 1024;
    if (size.isValid() && limitBytes > 0 && static_cast<qint64>(size.width()) * size.height() * 4 > limitBytes)
        return {{}, "Cannot read " + fileName + ": the picture is too large (" + std::to_string(size.width()) + " x " +
                        std::to_string(size.height()) + " pixels)"};
    PcPictureLoad load{reader.read(), {}};
    if (load.Picture.isNull())
        load.Message = "Cannot read " + fileName + ": " + reader.errorString().toStdString();
    return load;
}

ImportRoute ImportRouteFor(int filterItem, const std::string& fileName)
{
    switch (filterItem) {
    case 2: return ImportRoute::Bmp;
    case 3: return ImportRoute::Gif;
    case 4: return ImportRoute::Png;
    default: break;
    }
    const QString suffix = Suffix(fileName);
    if (suffix == "BMP")
        return ImportRoute::Bmp;
    if (suffix == "GIF")
        return ImportRoute::Gif;
    if (suffix == "PNG")
        return ImportRoute::Png;
    return ImportRoute::None;
}

} // namespace qw
