#include "convert/PictureImport.h"

#include "convert/PictureDamage.h"
#include "core/LocalFiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <optional>
#include <vector>

namespace qw {
namespace {

// A photograph is a few megabytes, and no conversion needs more than this
// of a file or of a decoded picture: a larger file is refused unread, a
// picture that would decode larger is decoded much smaller where its decoder
// can (JPEG: the file and the decoder's own buffers come on top) and refused
// otherwise.
constexpr std::size_t MaxPcPictureFileSize = 64 * 1024 * 1024;
constexpr qint64 MaxDecodedBytes = 64LL * 1024 * 1024;
constexpr qint64 ScaledDecodedBytes = 16LL * 1024 * 1024;
// Enough of a file's start for every decoder to tell its format.
constexpr std::size_t SignatureBytes = 64;

QString Suffix(const std::string& fileName) { return QFileInfo(QString::fromStdString(fileName)).suffix().toUpper(); }

// Whether the start of a file is a picture a decoder reads, so that a large
// file of anything else is refused before the rest is read.
bool StartsAsPicture(const std::vector<std::uint8_t>& start)
{
    QByteArray head(reinterpret_cast<const char*>(start.data()), static_cast<qsizetype>(start.size()));
    QBuffer buffer(&head);
    buffer.open(QIODevice::ReadOnly);
    return !QImageReader::imageFormat(&buffer).isEmpty();
}

// The size a picture is decoded at within the budget: its own, or a
// fraction of it for a decoder that can scale while decoding.
std::optional<QSize> DecodedSize(const QImageReader& reader, QSize size)
{
    const auto bytesOf = [](QSize s) { return static_cast<qint64>(s.width()) * s.height() * 4; };
    if (!size.isValid() || bytesOf(size) <= MaxDecodedBytes)
        return size;
    // Only the JPEG decoder scales while it decodes; the others would decode
    // whole first and scale after.
    if (reader.format() != "jpeg")
        return std::nullopt;
    while (bytesOf(size) > ScaledDecodedBytes)
        size = QSize(std::max(1, size.width() / 2), std::max(1, size.height() / 2));
    return size;
}

} // namespace

bool IsPcPictureName(const std::string& fileName)
{
    const QString suffix = Suffix(fileName);
    return suffix == "BMP" || suffix == "GIF" || suffix == "PNG" || suffix == "JPG" || suffix == "JPEG";
}

PcPictureLoad LoadPcPicture(const std::string& fileName)
{
    const auto failure = [&fileName](const std::string& reason) {
        return PcPictureLoad{{}, "Cannot open " + fileName + ": " + reason};
    };
    std::vector<std::uint8_t> bytes;
    if (std::string error = ReadFileStart(fileName, bytes, SignatureBytes); !error.empty())
        return failure(error);
    if (!StartsAsPicture(bytes))
        return failure(IsCutShort(bytes) ? DamagedPictureMessage : "not a BMP, GIF, PNG or JPEG picture");
    if (std::string error = ReadWholeFile(fileName, bytes, MaxPcPictureFileSize); !error.empty())
        return failure(error);
    if (IsCutShort(bytes))
        return failure(DamagedPictureMessage);

    // The content decides, not the extension: a PNG saved as .bmp still opens.
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    bytes = {};
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    const std::optional<QSize> decoded = DecodedSize(reader, size);
    if (!decoded)
        return failure("the picture is too large (" + std::to_string(size.width()) + " x " +
                       std::to_string(size.height()) + " pixels)");
    if (*decoded != size)
        reader.setScaledSize(*decoded);
    PcPictureLoad load{reader.read(), {}};
    if (load.Picture.isNull())
        load.Message = "Cannot open " + fileName + ": " + reader.errorString().toStdString();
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
