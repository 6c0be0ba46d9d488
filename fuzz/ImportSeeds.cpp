// Writes the seed corpus of the import fuzzer into a folder: a small indexed
// BMP, PNG and two GIFs, each behind the byte that picks its reader.

#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

// Selectors of the fuzzer: BMP 0, GIF 1, PNG 2.
constexpr char BmpSelector = 0, GifSelector = 1, PngSelector = 2;

// Two colours, 4 x 2 pixels, one code stream of two-bit codes.
const std::vector<unsigned char> TinyGif = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x02, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00,
    0x00, 0x00, 0x00, 0xff, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x44, 0x80, 0x06, 0x05, 0x00, 0x3b,
};

// 8 x 9 pixels stored interlaced, with a 4-entry table of its own (one entry
// repeated) over a 2-entry global one: the rows go back in place and the
// local table wins.
const std::vector<unsigned char> InterlacedGif = {
    0x47, 0x49, 0x46, 0x38, 0x37, 0x61, 0x08, 0x00, 0x09, 0x00, 0x90, 0x00, 0x00, 0x00, 0x00,
    0x00, 0xff, 0xff, 0xff, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x09, 0x00, 0xc1, 0xc8,
    0x28, 0x28, 0x28, 0xc8, 0x28, 0x28, 0x28, 0xc8, 0x28, 0xc8, 0x28, 0x02, 0x14, 0x04, 0x12,
    0x22, 0x33, 0x86, 0xca, 0x5c, 0x5a, 0x03, 0xb6, 0x33, 0x23, 0x7e, 0xd4, 0x68, 0xce, 0x69,
    0xdf, 0x54, 0x00, 0x00, 0x3b,
};

// 40 x 8 pixels, 16 palette entries of which 4 differ: a MIC picture.
QImage IndexedPicture()
{
    QImage image(40, 8, QImage::Format_Indexed8);
    QList<QRgb> table(16, qRgb(0, 0, 0));
    table[1] = qRgb(200, 40, 40);
    table[2] = qRgb(40, 200, 40);
    table[3] = qRgb(40, 40, 200);
    image.setColorTable(table);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, static_cast<uint>((x / 2 + y) % 4));
    return image;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool WriteSeed(const std::filesystem::path& file, char selector, const char* data, std::size_t size)
{
    std::ofstream seed(file, std::ios::binary);
    seed.put(selector);
    seed.write(data, static_cast<std::streamsize>(size));
    return static_cast<bool>(seed);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " CORPUS-FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const QByteArray bmp = Encoded(IndexedPicture(), "BMP");
    const QByteArray png = Encoded(IndexedPicture(), "PNG");
    const bool written = WriteSeed(folder / "seed-bmp", BmpSelector, bmp.constData(), bmp.size()) &&
                         WriteSeed(folder / "seed-png", PngSelector, png.constData(), png.size()) &&
                         WriteSeed(folder / "seed-gif", GifSelector, reinterpret_cast<const char*>(TinyGif.data()),
                                   TinyGif.size()) &&
                         WriteSeed(folder / "seed-gif-interlaced", GifSelector,
                                   reinterpret_cast<const char*>(InterlacedGif.data()), InterlacedGif.size());
    if (!written) {
        std::cerr << "cannot write the seeds into " << folder << "\n";
        return 1;
    }
    return 0;
}
