#pragma once

// Where an output first differs from its record, told so that a person can
// see what changed: the byte of a file, the pixel of a picture.
#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <string>

namespace qw::test {

inline std::string HexByte(unsigned char byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// Empty when the bytes are the same.
inline std::string FirstByteDifference(const QByteArray& recorded, const QByteArray& found)
{
    const qsizetype common = std::min(recorded.size(), found.size());
    const qsizetype at = std::mismatch(recorded.begin(), recorded.begin() + common, found.begin()).first - recorded.begin();
    if (at == common && recorded.size() == found.size())
        return {};
    char offset[32];
    std::snprintf(offset, sizeof offset, "byte %lld (0x%llX)", static_cast<long long>(at),
                  static_cast<unsigned long long>(at));
    if (at < common)
        return std::string("first difference at ") + offset + ": recorded " +
               HexByte(static_cast<unsigned char>(recorded[at])) + ", found " +
               HexByte(static_cast<unsigned char>(found[at]));
    return "the same up to " + std::string(offset) + ", but the record has " + std::to_string(recorded.size()) +
           " bytes and the output " + std::to_string(found.size());
}

inline std::string PixelText(const QImage& picture, int x, int y)
{
    const QRgb pixel = picture.pixel(x, y);
    if (picture.format() == QImage::Format_Grayscale8)
        return "value " + std::to_string(qGray(pixel));
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", qRed(pixel), qGreen(pixel), qBlue(pixel));
    return text;
}

// Compares two PNG files by their decoded samples, so that a change in how
// the samples are compressed is no difference. Empty when they are the same.
inline std::string FirstPixelDifference(const QByteArray& recordedPng, const QByteArray& foundPng)
{
    const QImage recorded = QImage::fromData(recordedPng, "PNG");
    const QImage found = QImage::fromData(foundPng, "PNG");
    if (recorded.isNull() || found.isNull())
        return recorded.isNull() ? "the record is not a PNG picture" : "the output is not a PNG picture";
    auto shape = [](const QImage& picture) {
        return std::to_string(picture.width()) + "x" + std::to_string(picture.height()) +
               (picture.format() == QImage::Format_Grayscale8 ? " grey" : " RGB");
    };
    if (recorded.size() != found.size() || recorded.format() != found.format())
        return "the record is " + shape(recorded) + ", the output " + shape(found);
    const qsizetype rowBytes = recorded.width() * recorded.depth() / 8;
    for (int y = 0; y < recorded.height(); ++y) {
        if (std::equal(recorded.constScanLine(y), recorded.constScanLine(y) + rowBytes, found.constScanLine(y)))
            continue;
        for (int x = 0; x < recorded.width(); ++x)
            if (recorded.pixel(x, y) != found.pixel(x, y))
                return "first difference at pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): recorded " +
                       PixelText(recorded, x, y) + ", found " + PixelText(found, x, y);
    }
    return {};
}

} // namespace qw::test
