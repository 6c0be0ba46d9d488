#include "formats/PictureFile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace qw {

std::string ReadPictureFile(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString().toStdString();
    const qint64 size = file.size(); // 0 for devices and pipes, whose length is unknown
    bytes.resize(size > 0 ? std::min<std::size_t>(static_cast<std::size_t>(size), MaxPictureFileRead)
                          : MaxPictureFileRead);
    const qint64 count = file.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (count < 0) {
        bytes.clear();
        return file.errorString().toStdString();
    }
    bytes.resize(static_cast<std::size_t>(count));
    return {};
}

std::string WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString().toStdString();
    const qint64 size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return {};
}

} // namespace qw
